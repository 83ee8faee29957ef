#pragma once

#include <string_view>

#include "engine/core/json.h"

// Named axes and actions, which are the same thing: a value from -1 to 1 that counts as held from half way
// on. Keys and gamepad feed them through bindings, and on-screen controls directly. A name that nothing feeds
// is at rest.
class Controls {
public:
    // {"Jump": ["Space", "PadSouth"], "Horizontal": ["D", "-A", "LeftX"]}: keys and axes of the gamepad, each
    // turned round by a minus. Throws JsonError for an unknown one.
    static void Bind(const Json& bindings);
    // For on-screen controls. The value stays until it is set again, is added to the bindings', and is not
    // limited to 1, so a look pad can give its speed.
    static void SetOnScreen(std::string_view name, float value);

    static float Axis(std::string_view name);
    static bool Held(std::string_view name);
    // In this frame.
    static bool Pressed(std::string_view name);
    static bool Released(std::string_view name);
};
