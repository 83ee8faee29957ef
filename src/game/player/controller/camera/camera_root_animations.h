#pragma once

#include "engine/scene/object.h"

class Animator;

namespace Trekline {

// The offsets that the bob clips drive. They fade away while the bob stands still.
class CameraRootAnimations final : public Component {
public:
    // The animator's float that paces every clip.
    static constexpr std::string_view kSpeed = "Speed";

    // Clips move objects, so each offset is the local position of one. Any may be missing.
    struct Markers {
        Ref<Object> camPos, camAngle, weapPos, weapAngle;
    } markers;

    Vec3 camPosAnim, camAngleAnim, weapPosAnim, weapAngleAnim;
    float revertSpeed = 1;
    Ref<Animator> animator;

    float Speed() const;
    void SetSpeed(float speed);

    int ExecutionOrder() const override { return -10; }
    void OnInit() override;
    void OnFrame() override;
};

} // namespace Trekline
