#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"

// Where the roads run: three by three blocks inside a ring road. Traffic keeps to the right.
namespace RoadPlan {

inline constexpr float kBlockPitch = 100;
// Along both axes. The main street runs along x at z = -50.
inline constexpr std::array<float, 4> kCentreLines{-150, -50, 50, 150};
inline constexpr float kRoadWidth = 10;
inline constexpr float kPavementWidth = 3;
inline constexpr float kKerb = (kBlockPitch - kRoadWidth) / 2; // from the middle of a block
inline constexpr float kLotEdge = kKerb - kPavementWidth;      // likewise
inline constexpr float kTownEdge = 200;                        // from the origin
inline constexpr float kShore = -174;                          // z

// Points along the middle of a lane, in driving order; the last leads back to the first.
using Lane = std::vector<Vec3>;

// One round each block and one round the whole town. No two of them cross.
std::vector<Lane> Lanes();

} // namespace RoadPlan
