#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

// An analogue stick that feeds two named axes. Its middle jumps to wherever a finger comes down in its
// rectangle.
class Joystick final : public UiElement, public PressListener, public DragListener {
public:
    std::string horizontalAxis = "Horizontal", verticalAxis = "Vertical";
    float radius = 80; // canvas units to full deflection
    float deadZone = 0.1f;
    Ref<UiRect> base, knob; // The knob is in the base.
    Event<> dragStarted;

    // Of length 1 at most.
    Vec2 Value() const { return value_; }

private:
    bool CatchesPointer() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnDragBegin(const Pointer&) override { dragStarted(); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDisable() override { LetGo(); }
    void LetGo();
    void Deflect(Vec2 deflection);

    std::optional<int> finger_;
    Vec2 value_, restPosition_;
};
