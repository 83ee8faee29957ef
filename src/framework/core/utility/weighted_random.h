#pragma once

#include <span>
#include <vector>

namespace ZEB {

// Draws an index with a chance in proportion to its weight.
class WeightedRandom {
public:
    // The upper edge of each index's share of 0..1.
    static std::vector<float> CalcLookups(std::span<const float> weights);
    // The index whose share holds `needle`; never past the last.
    static int BinarySearch(float needle, std::span<const float> lookups);
    // -1 when there is nothing to draw.
    static int PrecalculatedRandomW(std::span<const float> lookups);
    static int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
};

} // namespace ZEB
