#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

// Lets a finger move the rectangle on its object around.
class Draggable final : public UiElement, public DragListener {
    void OnDrag(const Pointer& pointer) override { Box().position += pointer.delta / Box().PixelsPerUnit(); }
};
