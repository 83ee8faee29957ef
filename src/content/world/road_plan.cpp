/*
 * Works out the loops that traffic drives, from the grid of blocks in the header.
 */
#include "content/world/road_plan.h"

namespace RoadPlan {
namespace {

constexpr float kLaneOffset = kRoadWidth / 4;
constexpr float kBendRadius = 6;

Lane ClockwiseRound(Vec3 centre, float reach) {
    Lane lane;
    for (const float corner : {0.f, 90.f, 180.f, 270.f}) {
        // The bend's centre lies kBendRadius in from both sides; the straights are just the gaps
        // between one bend's last point and the next one's first.
        const Vec3 pivot = centre + Euler(0, corner, 0) * Vec3(1, 0, 1) * (reach - kBendRadius);
        for (const float turned : {0.f, 30.f, 60.f, 90.f})
            lane.push_back(pivot + Euler(0, corner + turned, 0) * kForward * kBendRadius);
    }
    return lane;
}

} // namespace

std::vector<Lane> Lanes() {
    std::vector<Lane> lanes;
    for (const float x : {-kBlockPitch, 0.f, kBlockPitch}) {
        for (const float z : {-kBlockPitch, 0.f, kBlockPitch})
            lanes.push_back(ClockwiseRound({x, 0, z}, kBlockPitch / 2 - kLaneOffset));
    }
    lanes.push_back(ClockwiseRound({}, kCentreLines.back() + kLaneOffset));
    // Clockwise keeps a block on the right. The outer loop has the town on its left, so it runs
    // the other way.
    std::ranges::reverse(lanes.back());
    return lanes;
}

} // namespace RoadPlan
