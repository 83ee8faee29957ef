#pragma once

#include "engine/scene/object.h"

// Turns its virtual camera to look at a tracked object, or a little beside it. It turns the camera after
// whatever has moved it in the frame, and before the brain takes the view from it.
class CameraComposer final : public Component {
public:
    Ref<Object> tracked; // none leaves the camera turned as it is
    // Metres from the tracked object, along that object's own axes.
    Vec3 trackedObjectOffset{0};

    // The turn that looks from `eye` at the tracked point.
    Quat AimFrom(Vec3 eye) const;

private:
    void OnAfterFrame() override;
};
