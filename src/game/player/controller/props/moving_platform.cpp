#include "game/player/controller/props/moving_platform.h"

#include "engine/physics/rigid_body.h"
#include "game/player/controller/game_utils.h"

namespace Trekline::Extras {

void MovingPlatform::OnStart() {
    rb_ = object->Get<RigidBody>();
    rb_->SetUseGravity(false);
    rb_->SetKinematic(true);
    startPosition_ = object->Position();
}

void MovingPlatform::OnPhysicsStep() {
    runTime_ += Time::kPhysicsStep;
    if (speed > 0 && !GameUtils::IsZero(moveOffset)) {
        const float oneWay = glm::length(moveOffset) / std::max(speed, 0.0001f);
        if (stopsAtStart && runTime_ >= 2 * oneWay) {
            runTime_ = 0;
            SetEnabled(false);
        }
        rb_->MovePosition(startPosition_ +
                          moveOffset * Clamp01(GameUtils::EaseInOut(PingPong(runTime_, oneWay), oneWay)));
    }
    if (!GameUtils::IsZero(rotate))
        rb_->MoveRotation(object->Rotation() * Euler(rotate * Time::kPhysicsStep));
}

} // namespace Trekline::Extras
