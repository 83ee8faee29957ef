#pragma once

#include "engine/render/camera.h"
#include "kits/cameras/virtual_camera.h"

// Moves the camera on its object to the virtual camera of its group that has the view, and blends the pose
// and the field of view over when another takes it. A hand-over that is cut short blends on from wherever the
// view had got to.
class CameraBrain final : public Component {
public:
    // How long the view takes to come from one virtual camera to another. Either end may be left out to mean
    // any; the first rule that fits counts.
    struct Blend {
        Ref<VirtualCamera> from, to;
        float seconds = 0;
    };

    int group = 0;
    float defaultBlend = 0.65f; // seconds
    std::vector<Blend> blends;

    Ref<VirtualCamera> Live() const { return live_; }
    bool Blending() const { return progress_ < 1; }
    // Where the view is now, between the last two.
    Pose View() const;

    static Ref<VirtualCamera> Wanted(int group);

private:
    int ExecutionOrder() const override { return kLateOrder; }
    void OnEnable() override;
    void OnAfterFrame() override;
    void Switch(Ref<VirtualCamera> next);
    float BlendTime(Ref<VirtualCamera> to) const;
    float FieldOfView() const;

    static constexpr int kLateOrder = 1000; // after whatever moves the virtual cameras

    Ref<Camera> camera_;
    Ref<VirtualCamera> live_, previous_;
    Pose from_;           // of the previous one, as last seen
    bool frozen_ = false; // The view was between two when it was handed on, so it comes from there.
    float fromView_ = 0, progress_ = 1, seconds_ = 0;
};
