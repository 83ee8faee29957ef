/*
 * Pushes a player who touches the trigger, once on entry or on each physics step of the stay.
 * Entry resets the ramp and the event flag, so each visit starts afresh.
 */
#include "game/player/controller/props/add_force_platform.h"

#include "game/player/controller/movement/player_movement.h"

namespace Trekline::Extras {

void AddForcePlatform::OnTriggerEnter(Collider& other) {
    const auto movement = other.object->Get<PlayerMovement>();
    if (!movement) return;
    Rest();
    if (!continuous && Matches(*movement->rigidbody)) Push(*movement->rigidbody, 1);
}

void AddForcePlatform::OnTriggerStay(Collider& other) {
    const auto movement = continuous ? other.object->Get<PlayerMovement>() : nullptr;
    if (!movement) return;
    // Turning away from the force loses the ramp gained so far.
    if (!Matches(*movement->rigidbody)) return Rest();
    // A smoothSpeed of 0.5 reaches the full force after 2 s.
    currentSpeed_ = MoveTowards(currentSpeed_, 1, smoothSpeed * Time::kPhysicsStep);
    Push(*movement->rigidbody, currentSpeed_);
}

bool AddForcePlatform::Matches(const RigidBody& body) const {
    return !matchDirection ||
           Angle(Normalized(body.Velocity()), Normalized(object->DirectionToWorld(force))) < matchMaxAngle;
}

void AddForcePlatform::Rest() {
    eventFlag_ = false;
    currentSpeed_ = 0;
}

void AddForcePlatform::Push(RigidBody& body, float share) {
    body.AddForce(object->DirectionToWorld(force * share), mode);
    // Raised on the first push after a reset.
    if (!std::exchange(eventFlag_, true)) OnAddForce();
}

} // namespace Trekline::Extras
