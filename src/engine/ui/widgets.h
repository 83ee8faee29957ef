#pragma once

#include "engine/ui/ui_rect.h"

// What a player can see of the interface, for tools and tests.
struct Widget {
    Ref<Object> object;
    Rect rect;        // on the screen, less what a mask cuts off
    std::string text; // of its label; for a control, of the first label in it
    // A tap on its middle would reach it, and it would answer.
    bool tappable = false;
    bool overflows = false; // Its label is too large for it.

    // From the bottom to the top.
    static std::vector<Widget> Visible();
};
