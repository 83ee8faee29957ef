/*
 * Translates between keys or gamepad axes and their names. The tables follow the order of the
 * enumerators, so KeyName finds a name by index, and the searches turn a matching index back into
 * an enumerator. No key shares its name with an axis, so a caller may try one and then the other.
 */
#include "engine/input/keys.h"

#include "engine/core/strings.h"

namespace {

// Covers the first 36 enumerators, A to Z and then the digits. Reordering Key means reordering
// this and `kWords` as well.
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kWords[] = {"Space",
                                       "Enter",
                                       "Escape",
                                       "Backspace",
                                       "Tab",
                                       "Shift",
                                       "Control",
                                       "Alt",
                                       "Left",
                                       "Right",
                                       "Up",
                                       "Down",
                                       "PadSouth",
                                       "PadEast",
                                       "PadWest",
                                       "PadNorth",
                                       "PadBack",
                                       "PadStart",
                                       "PadLeftStick",
                                       "PadRightStick",
                                       "PadLeftShoulder",
                                       "PadRightShoulder",
                                       "PadUp",
                                       "PadDown",
                                       "PadLeft",
                                       "PadRight"};
// Holds as 36 + 26 = 62. It compares counts only; two swapped names would still compile.
static_assert(kCharacters.size() + std::size(kWords) == kKeyCount);

// In the order of PadAxis. With the size fixed, a name left out would compile and leave an empty
// one at the end.
constexpr std::string_view kAxes[kPadAxisCount] = {"LeftX",  "LeftY",       "RightX",
                                                   "RightY", "LeftTrigger", "RightTrigger"};

} // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // Digit0 has index 26 and gives "0"; Enter has index 37 and gives kWords[1]. The key must be a
    // real enumerator, as the index is not checked.
    return index < kCharacters.size() ? kCharacters.substr(index, 1) : kWords[index - kCharacters.size()];
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (int key = 0; key < kKeyCount; ++key) {
        if (EqualsIgnoreCase(KeyName(Key(key)), name)) return Key(key);
    }
    return std::nullopt;
}

std::optional<PadAxis> PadAxisNamed(std::string_view name) {
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
        if (EqualsIgnoreCase(kAxes[axis], name)) return PadAxis(axis);
    }
    return std::nullopt;
}
