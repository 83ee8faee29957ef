/*
 * Turns weights into running shares of 1 and finds the share that a random number falls in. The
 * lookups depend on the weights alone, so a caller that draws often can compute them once and pass
 * them to PrecalculatedRandomW.
 */
#include "framework/core/utility/weighted_random.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace ZEB {

// Weights 1, 3, 4 add up to 1, 4, 8 and become 0.125, 0.5, 1. A total of 0 is not divided by.
std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
    std::vector<float> lookups(weights.size());
    std::partial_sum(weights.begin(), weights.end(), lookups.begin());
    if (const float total = lookups.empty() ? 0 : lookups.back(); total > 0) {
        for (float& edge : lookups) edge /= total;
    }
    return lookups;
}

// Looks for the first edge not below `needle`. With edges 0.125, 0.5, 1 and needle 0.3, the probe
// at 1 is too high, the range shrinks to index 0, and since 0.125 is below 0.3 the answer is 1.
int WeightedRandom::BinarySearch(float needle, std::span<const float> lookups) {
    const int last = static_cast<int>(lookups.size()) - 1;
    if (last < 1) return 0;
    int low = 0, high = last, probe = 0;
    while (low < high) {
        probe = (low + high) / 2;
        if (lookups[probe] == needle) return probe;
        if (lookups[probe] < needle) low = probe + 1;
        else high = probe - 1;
    }
    // The bounds cross only when the probe was `low` itself and its edge was above the needle, so
    // the probe is the answer.
    if (low != high) return probe;
    return lookups[low] >= needle ? low : std::min(low + 1, last);
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
    return lookups.empty() ? -1 : BinarySearch(Random().Value(), lookups);
}

} // namespace ZEB
