/*
 * Copies the positions of the clip-driven markers into the offsets while the animator's speed is
 * not zero, and fades the offsets towards zero once it is.
 */
#include "game/player/controller/camera/camera_root_animations.h"

#include "engine/animation/animator.h"
#include "game/player/controller/game_utils.h"

namespace Trekline {

float CameraRootAnimations::Speed() const { return animator->GetFloat(kSpeed, 1); }
void CameraRootAnimations::SetSpeed(float speed) { animator->SetFloat(kSpeed, speed); }

void CameraRootAnimations::OnInit() { animator = object->Get<Animator>(); }

void CameraRootAnimations::OnFrame() {
    const bool still = GameUtils::IsZero(Speed());
    animator->SetEnabled(!still);

    const auto follow = [&](Vec3& offset, Ref<Object> marker) {
        // Each frame removes a share of what remains: with revertSpeed 1 and a delta of 0.02, an
        // offset of 1 becomes 0.98.
        if (still) offset = Lerp(offset, Vec3(0), revertSpeed * Time::Delta());
        else if (marker) offset = marker->LocalPosition();
    };
    follow(camPosAnim, markers.camPos);
    follow(camAngleAnim, markers.camAngle);
    follow(weapPosAnim, markers.weapPos);
    follow(weapAngleAnim, markers.weapAngle);
}

} // namespace Trekline
