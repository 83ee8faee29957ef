#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

// A window onto a child that is larger than it, moved by finger or wheel. A flick lets it run on.
class ScrollView final : public UiElement, public DragListener, public WheelListener {
public:
    Ref<UiRect>
        content; // starts at the upper left, and is as large as it wants in the directions that scroll
    bool horizontal = false, vertical = true;

    // How far the view is from the content's upper left, in units to the right and down.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // The largest offset, as of the last arrangement.
    Vec2 Range() const { return range_; }

private:
    bool CatchesPointer() const override { return true; }
    bool ClipsChildren() const override { return true; }
    void ArrangeChildren() override;
    void OnFrame() override;
    void OnDisable() override { held_ = false; }
    void OnDragBegin(const Pointer&) override { held_ = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { held_ = false; }
    void OnWheel(float notches) override;

    Vec2 offset_, lastOffset_, velocity_;
    Vec2 range_{std::numeric_limits<float>::max()};
    bool held_ = false;
};
