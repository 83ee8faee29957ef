/*
 * Wraps the outcome of an ad search with the ad it found, finds the unit whose score lies nearest
 * a target, and rotates a list of ids to begin at a given index.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "ads/waterfall/ad_type.h"
#include "engine/core/log.h"

namespace JEP::Waterfall::Handlers {

enum class WaterfallResultStatus { Success, TimeoutOrNoFill, Cancelled, Error };

// How a search for an ad ended.
struct WaterfallResult {
    WaterfallResultStatus status = WaterfallResultStatus::Error;
    AdPtr ad;

    static WaterfallResult Success(AdPtr found) { return {WaterfallResultStatus::Success, std::move(found)}; }
    static WaterfallResult TimeoutOrNoFill() { return {WaterfallResultStatus::TimeoutOrNoFill, nullptr}; }
    static WaterfallResult Cancelled() { return {WaterfallResultStatus::Cancelled, nullptr}; }
    static WaterfallResult Error() { return {}; }

    // A Success built from a null ad does not count as one.
    bool IsSuccess() const { return status == WaterfallResultStatus::Success && ad; }
};

namespace WaterfallUtils {

// The ids, rotated to begin at `startIndex`.
inline std::vector<std::string> BuildWrappedOrder(std::vector<std::string> ids, int startIndex) {
    // For an empty list the upper bound of the clamp would be -1, below the lower one, which
    // std::clamp does not allow. Ids a, b, c, d with startIndex 2 give c, d, a, b; a startIndex of
    // 9 is clamped to 3.
    if (!ids.empty())
        std::ranges::rotate(ids, ids.begin() + std::clamp<int>(startIndex, 0, std::ssize(ids) - 1));
    return ids;
}

inline int FindClosestIndexByScore(const UnitScores& scores, float target) {
    if (scores.empty())
        Log::Info("[WaterfallUtils] FindClosestIndexByScore: no matches in scores, default index =0");
    // On a tie the earlier unit wins: scores 1 and 3 with target 2 give index 0. An empty list
    // gives 0 too, which is then no valid index.
    const auto distance = [target](const UnitScore& unit) { return std::abs(unit.score - target); };
    return static_cast<int>(std::ranges::min_element(scores, {}, distance) - scores.begin());
}

} // namespace WaterfallUtils
} // namespace JEP::Waterfall::Handlers
