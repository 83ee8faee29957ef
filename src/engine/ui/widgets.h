#pragma once

#include <span>
#include <utility>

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
    // Each two that a tap reaches somewhere and that lie over one another where nothing else covers them, so
    // that a tap meant for one can land on the other. One inside the other, as a row is inside its list, is
    // no such pair, nor is one that is only dragged, as a look pad is under the buttons on it, nor a backdrop
    // that is no control, as a dimmer that closes its panel on a tap, under what it frames.
    static std::vector<std::pair<Widget, Widget>> Overlapping(std::span<const Widget> widgets);
};
