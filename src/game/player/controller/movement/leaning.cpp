/*
 * Works out how far the player leans sideways and eases the offset there. Lean runs once in each
 * physics step that reaches it, and LeanTarget returns 0 whenever leaning is ruled out, so the
 * same easing brings the body upright.
 */
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"

namespace Trekline {
namespace {

constexpr float kNoLeanAfterLoad = 0.5f, kLeanTime = 0.1f; // seconds
constexpr float kWalkingInput = 0.2f;
constexpr float kLeftRadiusShare = 0.8f, kRightRadiusShare = 0.5f;

} // namespace

void PlayerMovement::Lean() {
    if (allowLeaning && leanDistance <= 0) return;
    leanAmt = allowLeaning ? LeanTarget() : 0;
    leanState = leanAmt != 0;
    if (allowLeaning) leanPos = SmoothDamp(leanPos, leanAmt, leanVel_, kLeanTime, Time::kPhysicsStep);
}

float PlayerMovement::LeanTarget() const {
    if (Time::Now() - sceneStartTime_ <= kNoLeanAfterLoad || sprint || std::abs(inputY) >= kWalkingInput ||
        !grounded)
        return 0;
    const bool left = inputManager->leanLeftInputAction.Held();
    // Both keys together cancel out, just like neither.
    if (left == inputManager->leanRightInputAction.Held()) return 0;

    const float side = left ? -1 : 1, radius = crouchCapsuleCheckRadius;
    const float distance = leanDistance * (crouched ? crouchLeanAmt : standLeanAmt);
    // The swept capsule runs from the chest to just under the top of the body, leaving the legs
    // out. Any hit cancels the lean altogether instead of shortening it.
    const Vec3 chest = playerMiddlePos + kUp * (crouched ? 0 : radius);
    const Vec3 head = playerMiddlePos + kUp * (capsule->Height() * 0.5f - radius);
    const float sweptRadius = radius * (left ? kLeftRadiusShare : kRightRadiusShare);
    return Physics::CapsuleCast(chest, head, sweptRadius, object->Right() * side, distance, Ground())
               ? 0
               : side * distance;
}

} // namespace Trekline
