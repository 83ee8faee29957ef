#include "kits/traffic/traffic_car.h"

namespace {

constexpr float kAcceleration = 3, kBraking = 9, kPlannedBraking = 4.5f; // m/s²
constexpr float kBendSpeed = 4.5f, kBendAngle = 35, kBendLookAhead = 8;
constexpr int kStepsBetweenLooks = 5;
// The way ahead is felt in boxes of this size, one after another.
constexpr Vec3 kFeeler{2.2f, 1, 3};
constexpr float kFeelerHeight = 0.9f;
constexpr int kFeelers = 5;
constexpr float kPatience = 2;                        // s behind a standing body before it goes round
constexpr float kPassBeyond = 6, kLookOncoming = 25;  // m
constexpr float kSideSpeed = 1.5f, kPullOutSpeed = 2; // m/s
constexpr float kBodyStands = 0.3f;                   // m/s

} // namespace

void TrafficCar::OnInit() {
    body_ = object->Get<RigidBody>();
    object->SetPose(PoseAt(distance_, 0));
}

// Both axles stay on the route, which rounds off its corners.
Pose TrafficCar::PoseAt(float distance, float aside) const {
    const Vec3 rear = route_.At(distance - length / 3), front = route_.At(distance + length / 3);
    const Quat along = LookRotation(front - rear);
    return {(rear + front) / 2.f + along * kRight * aside, along};
}

bool TrafficCar::Occupied(const Pose& place, bool* standing) {
    Physics::OverlapBox({place.position + kUp * kFeelerHeight, place.rotation}, kFeeler, found_,
                        {.except = body_, .bodiesOnly = true});
    const auto hit =
        std::ranges::find_if(found_, [](const Ref<Collider>& each) { return bool(each->Body()); });
    if (hit == found_.end()) return false;
    const Ref<RigidBody> body = (*hit)->Body();
    if (standing)
        *standing = glm::length(body->Velocity()) < kBodyStands && !body->object->GetInParents<TrafficCar>();
    return true;
}

float TrafficCar::SafeSpeed() {
    const float bend = Angle(PoseAt(distance_, 0).rotation, PoseAt(distance_ + kBendLookAhead, 0).rotation);
    const float free = Lerp(cruisingSpeed, kBendSpeed, bend / kBendAngle);
    for (int i = 0; i < kFeelers; ++i) {
        const float room = kFeeler.z * float(i);
        bool standing = false;
        if (Occupied(PoseAt(distance_ + (length + kFeeler.z) / 2 + room, Lane()), &standing)) {
            ThinkOfPassing(standing);
            return std::min(free, std::sqrt(2 * kPlannedBraking * room) * 0.7f);
        }
    }
    waitedBehind_ = 0;
    // Out into the other lane, it goes no faster than it can see.
    return std::abs(aside_ - Lane()) > 0.5f ? std::min(free, kPullOutSpeed) : free;
}

// Traffic waits for traffic, and for what moves; what stands it goes round when the other side is clear.
void TrafficCar::ThinkOfPassing(bool standing) {
    waitedBehind_ = standing && !Passing() ? waitedBehind_ + Time::Delta() * float(kStepsBetweenLooks) : 0;
    if (waitedBehind_ < kPatience) return;
    const float beyond = kFeeler.z * float(kFeelers) + length + kPassBeyond;
    if (!ClearBetween(distance_ - length / 2, distance_ + beyond + kLookOncoming, passingSide)) return;
    passUntil_ = travelled_ + beyond;
    waitedBehind_ = 0;
}

bool TrafficCar::ClearBetween(float from, float to, float aside) {
    for (float at = from; at < to; at += kFeeler.z) {
        if (Occupied(PoseAt(at, aside))) return false;
    }
    return true;
}

// Back in only when the lane beside it is free, so that it never cuts in on what it passes.
void TrafficCar::Steer() {
    if (passUntil_ > 0 && !Passing() && !ClearBetween(distance_ - length, distance_ + length, 0))
        passUntil_ = travelled_ + kFeeler.z;
    const float before = aside_;
    aside_ = MoveTowards(aside_, Lane(), kSideSpeed * Time::Delta());
    sideSpeed_ = (aside_ - before) / Time::Delta();
}

void TrafficCar::OnPhysicsStep() {
    if (stepsToNextLook_-- == 0) {
        stepsToNextLook_ = kStepsBetweenLooks - 1;
        wantedSpeed_ = SafeSpeed();
    }
    speed_ =
        MoveTowards(speed_, wantedSpeed_, (wantedSpeed_ < speed_ ? kBraking : kAcceleration) * Time::Delta());
    if (speed_ == 0) return;
    distance_ = Repeat(distance_ + speed_ * Time::Delta(), route_.Length());
    travelled_ += speed_ * Time::Delta();
    Steer();
    const Pose pose = PoseAt(distance_, aside_);
    // Nosed the way it moves, also sideways.
    body_->MovePosition(pose.position);
    body_->MoveRotation(pose.rotation * AngleAxis(std::atan2(sideSpeed_, speed_) * kDegreesPerRadian, kUp));
}

void TrafficCar::OnFrame() {
    wheelAngle_ = Repeat(wheelAngle_ + speed_ / wheelRadius * kDegreesPerRadian * Time::Delta(), 360);
    const Quat turned = AngleAxis(wheelAngle_, kRight);
    for (const Ref<Object>& wheel : wheels) wheel->SetLocalRotation(turned);
}
