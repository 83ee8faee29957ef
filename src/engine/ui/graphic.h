#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

// An element that shows something.
class Graphic : public UiElement {
public:
    Color color = kWhite;
    Color tint = kWhite; // on top of the colour: how a control shows its state
    bool catchesPointer = true;

    bool CatchesPointer() const override { return catchesPointer; }
};
