#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

// An unseen surface that feeds two named axes with how far fingers have moved on it in this frame.
class LookPad final : public UiElement, public DragListener {
public:
    std::string horizontalAxis = "WW", verticalAxis = "SS";
    float sensitivity = 30;

    // A swipe over the same share of the screen gives the same on any screen.
    float AxisPerPixel() const;

    void OnFrame() override { Publish(std::exchange(moved_, Vec2(0))); }

private:
    bool CatchesPointer() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override { moved_ += pointer.delta; }
    void OnDisable() override { Publish(moved_ = {}); }
    void Publish(Vec2 pixels);

    Vec2 moved_;
};
