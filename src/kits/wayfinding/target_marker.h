#pragma once

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

// Points the way to an active object that is out of view of its camera, or, while that is not running, of
// whichever camera fills the screen.
class TargetMarker final : public Component {
public:
    Ref<Object> target;
    Ref<Camera> camera;
    Ref<UiRect> badge; // anchored at the centre of this object's rectangle, and inactive when not needed
    Ref<Object> arrow; // It points up when it is not turned.
    Vec2 reach{0.27f, 0.24f}; // of the oval that the badge keeps to, as a share of the rectangle

private:
    void OnAfterFrame() override;
};
