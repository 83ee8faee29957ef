#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

// Shows how far down a ScrollView is, and moves it. With nothing to scroll, its graphic and handle are
// hidden.
class ScrollBar final : public UiElement, public DragListener {
public:
    Ref<ScrollView> view;
    Ref<UiRect> handle; // a child

private:
    // The share of the content that is in view.
    float Share() const {
        const float height = view->Box().Local().Size().y;
        return view->Range().y > 0 ? height / (height + view->Range().y) : 1;
    }

    void ArrangeChildren() override {
        const float hidden = 1 - Share();
        handle->anchorMax.y = 1 - hidden * InverseLerp(0, view->Range().y, view->Offset().y);
        handle->anchorMin.y = handle->anchorMax.y - Share();
        for (const Ref<Object>& part : {object, handle->object}) part->Get<Graphic>()->tint.a = hidden > 0;
    }

    void OnDrag(const Pointer& pointer) override {
        view->SetOffset(view->Offset() - Vec2(0, pointer.delta.y / Box().PixelsPerUnit() / Share()));
    }
};
