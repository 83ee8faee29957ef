/*
 * Places a camera behind a vehicle after each frame. Orbit first takes the player's input; then
 * the height, the heading and the sense of speed ease towards the vehicle's, and from them come a
 * pivot on the vehicle and an arm back to the eye. ClearOfWalls shortens that arm where the world
 * is in the way. A new target or a sudden jump skips the easing of place and heading.
 */
#include "kits/vehicle/chase_camera.h"

#include "engine/input/controls.h"
#include "engine/render/camera.h"

namespace {

constexpr float kLookHeight = 0.6f; // of its own height
constexpr float kStickSpeed = 140;  // degrees a second
constexpr float kLowestOrbit = -14, kHighestOrbit = 50;
constexpr float kReturnAfter = 1.2f, kReturnFrom = 8; // s; km/h
constexpr float kFollowRate = 4.5f, kBounceRate = 8, kReturnRate = 2.5f;
constexpr float kIntoSlide = 0.6f; // how far it turns from the nose to the way the vehicle goes
constexpr float kCalmView = 58, kRushView = 70, kRushSpeed = 140;
constexpr float kWallGap = 0.3f;
constexpr float kJump = 8; // m in one frame, which is a teleport

} // namespace

void ChaseCamera::SetTarget(Ref<Vehicle> target) {
    if (std::exchange(target_, target) != target) placed_ = false;
}

// Degrees about the vertical, 0 along +z. The slide counts from a speed of 10 and fully from 30:
// an angle of 20 at speed 20 counts as 10, and turns the heading by 0.6 * 10 = 6 degrees. In
// reverse it is left out.
float ChaseCamera::WantedHeading() const {
    const Vec3 nose = target_->object->Forward();
    const float slide = target_->Gear() == Gearbox::kReverse
                            ? 0
                            : target_->SlideAngle() * InverseLerp(10, 30, target_->Speed());
    return std::atan2(nose.x, nose.z) * kDegreesPerRadian - kIntoSlide * slide;
}

void ChaseCamera::Orbit() {
    const Vec2 pad(Controls::Axis("WW"), Controls::Axis("SS"));
    const Vec2 stick(Controls::Axis(DrivingControl::kOrbitX), Controls::Axis(DrivingControl::kOrbitY));
    // The pad's axes carry movement made in this frame, so they are not multiplied by its time;
    // the stick gives a rate and is.
    const Vec2 turn = pad * orbitSpeed / 1000.f + stick * (kStickSpeed * Time::Delta());
    orbit_ = {DeltaAngle(0, orbit_.x + turn.x), Clamp(orbit_.y - turn.y, kLowestOrbit, kHighestOrbit)};

    untouchedFor_ = turn == Vec2() ? untouchedFor_ + Time::Delta() : 0;
    // The view swings back only while the vehicle drives, so a player who has stopped can go on
    // looking round.
    if (untouchedFor_ > kReturnAfter && target_->Speed() > kReturnFrom)
        orbit_ *= 1 - Approach(kReturnRate, Time::Delta());
}

void ChaseCamera::OnAfterFrame() {
    if (!target_) return;
    const Vec3 position = target_->object->Position();
    if (!std::exchange(placed_, true) || glm::distance(position, anchor_) > kJump) {
        anchor_ = position;
        heading_ = WantedHeading();
        orbit_ = {};
    }
    Orbit();
    const float delta = Time::Delta();
    // Only the height lags, which softens bumps; across the ground the anchor stays with the
    // vehicle, so speed does not stretch the distance.
    anchor_ = {position.x, Lerp(anchor_.y, position.y, Approach(kBounceRate, delta)), position.z};
    heading_ = LerpAngle(heading_, WantedHeading(), Approach(kFollowRate, delta));
    rush_ = Lerp(rush_, Clamp01(target_->Speed() / kRushSpeed), Approach(2, delta));

    const Vec3 pivot = anchor_ + kUp * (kLookHeight * height);
    // The pivot is at 0.6 of the height and the arm rises by the other 0.4, so with no orbit the
    // eye is at the full height, `distance` behind.
    const Vec3 arm = Euler(orbit_.y, heading_ + orbit_.x, 0) * Vec3(0, (1 - kLookHeight) * height, -distance);
    const Vec3 eye = ClearOfWalls(pivot, pivot + arm);
    object->SetPose({eye, LookRotation(pivot - eye)});
    if (const Ref<Camera> camera = object->Get<Camera>())
        camera->fieldOfView = Lerp(kCalmView, kRushView, rush_);
}

// Only the world counts: a camera that dodged every passing car would never be calm.
Vec3 ChaseCamera::ClearOfWalls(Vec3 pivot, Vec3 wanted) {
    const float reach = glm::distance(pivot, wanted);
    const Ray ray{pivot, (wanted - pivot) / reach};
    // The ray runs past the wanted place by the gap, so a wall just behind the camera also moves
    // it.
    Physics::RaycastAll(ray, reach + kWallGap, hits_);
    // The climb begins when the wall is nearer than 0.6 of the reach: with a reach of 5 it starts
    // at 3, and a hit at 1.5 lifts the camera by 0.5.
    for (const RayHit& hit : hits_) {
        // Pressed towards the vehicle, it climbs to look over the roof.
        if (!hit.body)
            return ray.At(std::min(hit.distance, reach)) + hit.normal * kWallGap +
                   kUp * InverseLerp(reach * 0.6f, 0, hit.distance);
    }
    return wanted;
}
