#pragma once

#include <string_view>

namespace Trekline {

// Triggers of the camera root's animator, which bobs the view.
namespace CameraRootAnimNames {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Walk = "Walk";
inline constexpr std::string_view Sprint = "Sprint";
inline constexpr std::string_view Climbing = "Climbing";
inline constexpr std::string_view kAll[] = {Idle, Walk, Sprint, Climbing};
} // namespace CameraRootAnimNames

// Triggers of the camera's own animator, which nods it.
namespace CameraAnimNames {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Land = "Land";
inline constexpr std::string_view Climb = "Climb";
} // namespace CameraAnimNames

} // namespace Trekline
