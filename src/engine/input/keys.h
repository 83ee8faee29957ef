#pragma once

#include <optional>
#include <string_view>

// Keys by their place on the keyboard, and the buttons of a gamepad.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Backspace, Tab, Shift, Control, Alt, Left, Right, Up, Down,
    PadSouth, PadEast, PadWest, PadNorth, PadBack, PadStart, PadLeftStick, PadRightStick,
    PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::PadRight) + 1;

// Sticks from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

// The enumerator's name, but for the digits, which go by "0" to "9".
std::string_view KeyName(Key key);
// These ignore case.
std::optional<Key> KeyNamed(std::string_view name);
std::optional<PadAxis> PadAxisNamed(std::string_view name);
