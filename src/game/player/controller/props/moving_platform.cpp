/*
 * Places a kinematic body from the clock alone, so its path gathers no error from step to step,
 * while the turning is added to the current rotation at each step.
 */
#include "game/player/controller/props/moving_platform.h"

#include "engine/physics/rigid_body.h"
#include "game/player/controller/game_utils.h"

namespace Trekline::Extras {
namespace {
constexpr float kSlowest = 0.0001f; // m/s
}

float MovingPlatform::Travel(float time, float oneWay) {
    // PingPong folds the time back: with oneWay at 2, a time of 3 becomes 1, half of the way home.
    return Clamp01(GameUtils::EaseInOut(PingPong(time, oneWay), oneWay));
}

void MovingPlatform::OnStart() {
    rb_ = object->Get<RigidBody>();
    rb_->SetUseGravity(false);
    rb_->SetKinematic(true);
    startPosition = object->Position();
    // Fixed here; a later change of moveOffset does not shift the target.
    targetPosition = startPosition + moveOffset;
}

void MovingPlatform::OnPhysicsStep() {
    if (speed > 0 && !GameUtils::IsZero(moveOffset)) {
        const float oneWay = glm::distance(startPosition, targetPosition) / std::max(speed, kSlowest);
        position = startPosition + (targetPosition - startPosition) * Travel(Time::Now(), oneWay);
        rb_->MovePosition(position);
    }
    if (!GameUtils::IsZero(rotate))
        rb_->MoveRotation(object->Rotation() * Euler(rotate * Time::kPhysicsStep));
}

} // namespace Trekline::Extras
