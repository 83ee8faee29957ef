/*
 * Finds the ground under the player and decides how the body may move over it. CheckGround probes
 * downwards, records the hit and hands over to CheckSlope, which turns the wanted direction into
 * one along the surface. CanStep and CanMoveToSlope build on those results, so they need a
 * CheckGround earlier in the same step.
 */
#include "game/player/controller/game_utils.h"
#include "game/player/controller/movement/player_movement.h"

namespace Trekline {
namespace {

constexpr float kProbeLift = 0.2f; // The probes start this far above the soles.
constexpr float kAirReach = 0.3f, kGroundReach = 0.75f, kSlopeReach = 0.5f;
constexpr float kContactSlack = 0.01f;
constexpr float kPressGravities = 30;
constexpr float kWallAngle = 89;
constexpr float kRememberGroundEvery = 1; // seconds

} // namespace

void PlayerMovement::CheckGround(Vec3 direction) {
    slopeAngle = 0;
    grounded = false;
    if (belowWater) return;

    const float radius = capsule->Radius();
    // The sphere's underside starts 0.2 m above the soles, so a reach of 0.75 finds ground down to
    // 0.55 m below them, and one of 0.3 only down to 0.1 m. The short reach lets a jump leave the
    // ground instead of being caught by it at once.
    const Ray down{playerBottomPos + kUp * (radius + kProbeLift), -object->Up()};
    const auto hit =
        Physics::SphereCast(down, radius, jumping || falling ? kAirReach : kGroundReach, Ground());
    if (!hit) return;
    grounded = true;
    groundHitInfo = *hit;
    groundNormal = hit->normal;
    groundPoint = hit->point;
    if (lastOnGroundPositionTime_ < Time::Now()) {
        lastOnGroundPosition = groundPoint;
        lastOnGroundPositionTime_ = Time::Now() + kRememberGroundEvery;
    }
    CheckSlope(direction);

    // Keeps the soles on slopes and steps on the way down. More than closes the gap would sink them in.
    if (playerBottomPos.y - groundPoint.y > kContactSlack && velocity.y <= kContactSlack && !climbing()) {
        // The speed that closes the gap within one step, capped by the pull above: with steps of
        // 0.02 s, a gap of 0.05 m asks for 2.5 m/s.
        const float closing = std::max(hit->distance - kProbeLift, 0.f) / Time::kPhysicsStep;
        AddVelocity(object->Up() *
                    std::max(Time::kPhysicsStep * Physics::kGravity.y * kPressGravities, -closing));
    }
}

void PlayerMovement::CheckSlope(Vec3 direction) {
    const bool still = GameUtils::IsZero(direction);
    futureDirection = still ? Vec3(0) : Normalized(GetMoveDir(direction));
    // A direction 60 degrees from up gives a slope of 30, one 120 degrees from up gives -30.
    // Standing still counts as level, which also avoids normalizing a zero vector.
    slopeAngle = still ? 0 : 90 - Angle(futureDirection, object->Up());
}

// A sphere wider than the body meets a kerb before the body does, and its normal leads up over the edge.
Vec3 PlayerMovement::GetMoveDir(Vec3 direction) const {
    const float radius = 2 * capsule->Radius(), lift = radius + kProbeLift;
    const auto hit = Physics::SphereCast({playerBottomPos + kUp * lift, -object->Up()}, radius,
                                         lift + kSlopeReach, Ground());
    // Loose bodies do not bend the path, so the player pushes against them rather than being led
    // up over them.
    if (hit && hit->body && !hit->body->Kinematic()) return direction;

    const Vec3 normal = hit ? hit->normal : groundNormal;
    // Along a near-vertical face the projection below would point up the wall; adding the normal
    // leads away from it instead.
    if (Angle(normal, kUp) > kWallAngle) return direction + normal;
    // The double cross product removes the part of the direction along the normal and keeps the
    // heading. Straight up a 30 degree slope, the unit result has a height of 0.5.
    return Normalized(glm::cross(normal, Normalized(glm::cross(direction, normal))));
}

// Level and downhill travel is allowed; uphill, the surface within 0.1 m of the ground point
// decides.
bool PlayerMovement::CanMoveToSlope() const {
    if (swimming || (!GameUtils::IsZero(futureDirection) && futureDirection.y <= 0)) return true;
    const auto hit = Physics::Raycast({groundPoint + kUp * 0.1f, -kUp}, 0.2f, Ground());
    return !hit || hit->point.y < playerBottomPos.y || Walkable(hit->normal);
}

bool PlayerMovement::CanStep(Vec3 direction) const {
    if (swimming) return true;
    if (!grounded) return false;

    const float radius = capsule->Radius(), height = radius + maxStepHeight,
                reach = radius + radius * stepHeightRadius;
    // The sphere's underside is at maxStepHeight, so what it hits is too tall to step on. It
    // starts slightly behind the body to catch obstacles already touching it.
    const Vec3 origin = playerBottomPos - direction * 0.1f + kUp * height;
    if (Physics::SphereCast({origin, direction}, radius, reach, Ground())) return false;
    const auto beyond = Physics::Raycast({origin + direction * reach, -kUp}, 2 * height, Ground());
    // No floor beyond means a drop, which may be entered.
    return !beyond || Walkable(beyond->normal);
}

bool PlayerMovement::Walkable(Vec3 normal) const {
    // A slope of exactly the limit is refused here, though SlideAndRide does not yet slide on it.
    return Angle(normal, kUp) < static_cast<float>(slopeLimit);
}

} // namespace Trekline
