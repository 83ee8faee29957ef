/*
 * Holds the strings that tie the input asset, the actions and the on-screen controls together.
 * InputManager looks up each action name in the asset's "actions" and stores the result in the
 * member paired with it. The axis names skip that path and are read straight from Controls. Both
 * sides must use the same spelling, since nothing at compile time links a string to the asset.
 */
#pragma once

#include <string_view>

namespace Trekline {

namespace InputActionNames {
// When the asset gives an action separate x and y lists, InputAction adds a suffix to each name in
// Controls, here "Movement X" and "Movement Y".
inline constexpr std::string_view Movement = "Movement";
inline constexpr std::string_view MouseLook = "Mouse Look";
inline constexpr std::string_view ControllerLook = "Controller Look";
inline constexpr std::string_view Sprint = "Sprint";
inline constexpr std::string_view Dash = "Dash";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Crouch = "Crouch";
inline constexpr std::string_view Interact = "Interact";
inline constexpr std::string_view Reload = "Reload";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view LeanLeft = "Lean Left";
inline constexpr std::string_view LeanRight = "Lean Right";
inline constexpr std::string_view Slow = "Slow";
inline constexpr std::string_view Drop = "Drop";
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view FireAlternative = "Fire Alternative";
inline constexpr std::string_view Zoom = "Zoom";
inline constexpr std::string_view Holster = "Holster";
inline constexpr std::string_view ItemChange = "Item Change";
// GetSelectItemInput tests the item actions in rising order, so the lowest number wins when
// several are pressed in one frame.
inline constexpr std::string_view Item1Select = "Item 1 Select";
inline constexpr std::string_view Item2Select = "Item 2 Select";
inline constexpr std::string_view Item3Select = "Item 3 Select";
inline constexpr std::string_view Item4Select = "Item 4 Select";
inline constexpr std::string_view Item5Select = "Item 5 Select";
inline constexpr std::string_view Item6Select = "Item 6 Select";
inline constexpr std::string_view Item7Select = "Item 7 Select";
inline constexpr std::string_view Item8Select = "Item 8 Select";
inline constexpr std::string_view Item9Select = "Item 9 Select";
inline constexpr std::string_view Submit = "Submit";
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view InvestigateRotation = "Investigate Rotation";
inline constexpr std::string_view InvestigateZoom = "Investigate Zoom";
} // namespace InputActionNames

// What the on-screen joystick and look pad publish.
namespace AxisNames {
inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
// SmoothLook adds these two to its look input while it is set to mobile and no gamepad is in use.
inline constexpr std::string_view LookX = "WW";
inline constexpr std::string_view LookY = "SS";
} // namespace AxisNames

} // namespace Trekline
