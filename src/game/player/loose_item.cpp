/*
 * Releases carried things into the world and brings important ones back. ThrowItem frees the item
 * and, if it has a KeptInReach, starts a check of where it landed. Independently of throws, each
 * physics step looks for a fall far below home.
 */
#include "game/player/loose_item.h"

#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "game/core/scene_names.h"

namespace {

// Metres
constexpr float kHeadroom = 0.6f;
constexpr float kHighestReach = 1.8f; // over the thrower's middle
constexpr float kDeepestFall = 2.5f;  // under its home
constexpr float kSettlingTime = 3;    // seconds

// How far it is to the first fixed thing along the way, if there is one.
std::optional<float> WallAlong(Vec3 from, Vec3 way) {
    std::vector<RayHit> hits;
    Physics::RaycastAll({from, Normalized(way)}, glm::length(way), hits);
    // A hit without a rigid body counts as fixed, so loose items and cars on the way are passed
    // over. This relies on the hits coming nearest first.
    const auto wall = std::ranges::find_if(hits, [](const RayHit& hit) { return !hit.body; });
    return wall == hits.end() ? std::nullopt : std::optional(wall->distance);
}

} // namespace

void ThrowItem(Object& item, Vec3 from, float rise, Vec3 force) {
    // Keeps 0.6 m clear above the item: with a rise of 1 and a ceiling 1.2 m up, it starts 0.6 m
    // over `from`. It never starts lower than `from`.
    if (const std::optional<float> ceiling = WallAlong(from, kUp * (rise + kHeadroom)))
        rise = std::max(*ceiling - kHeadroom, 0.f);
    // A tween still running would go on moving the item after its release.
    Tweens::KillAll(item);
    item.SetParent(nullptr);
    item.SetPosition(from + kUp * rise);
    item.SetLayer(GameLayer::kDefault);

    RigidBody& body = *item.Get<RigidBody>();
    body.SetKinematic(false);
    body.SetVelocity(force);
    body.SetAngularVelocity({});
    if (const Ref<KeptInReach> kept = item.Get<KeptInReach>()) kept->WatchThrow(from);
}

void KeptInReach::WatchThrow(Vec3 from) {
    // Only the latest throw is checked, measured from its own starting point.
    watch_.Stop();
    watch_ = StartRoutine(CheckLanding(from));
}

Routine KeptInReach::CheckLanding(Vec3 from) {
    co_await Seconds(kSettlingTime);
    // It may have been picked up or attached again during the wait, and must then be left alone.
    if (!LiesFree()) co_return;
    const Vec3 way = object->Get<RigidBody>()->WorldCenterOfMass() - from;
    // Out of reach means more than 1.8 m above the throwing point, or with something fixed in
    // between.
    if (way.y > kHighestReach || WallAlong(from, way)) GoHome();
}

void KeptInReach::OnPhysicsStep() {
    if (object->Position().y < home_.position.y - kDeepestFall && LiesFree()) GoHome();
}

// Free means moved by physics alone: not kinematic, and not under a parent that belongs to another
// body.
bool KeptInReach::LiesFree() const {
    const Ref<RigidBody> body = object->Get<RigidBody>();
    return body && !body->Kinematic() && !(object->Parent() && object->Parent()->GetInParents<RigidBody>());
}

void KeptInReach::GoHome() {
    object->SetPose(home_);
    // Without this it would arrive home still moving at the speed of its fall.
    object->Get<RigidBody>()->SetVelocity({});
    object->Get<RigidBody>()->SetAngularVelocity({});
}
