#include "kits/traffic/traffic_car.h"

namespace {

constexpr float kAcceleration = 3, kBraking = 9, kPlannedBraking = 4.5f; // m/s²
constexpr float kBendSpeed = 4.5f, kBendAngle = 35, kBendLookAhead = 8;
constexpr int kStepsBetweenLooks = 5;
// The way ahead is felt in boxes of this size, one after another.
constexpr Vec3 kFeeler{2.2f, 1, 3};
constexpr float kFeelerHeight = 0.9f;
constexpr int kFeelers = 5;

} // namespace

void TrafficCar::OnInit() {
    body_ = object->Get<RigidBody>();
    object->SetPose(PoseAt(distance_));
}

// Both axles stay on the route, which rounds off its corners.
Pose TrafficCar::PoseAt(float distance) const {
    const Vec3 rear = route_.At(distance - length / 3), front = route_.At(distance + length / 3);
    return {(rear + front) / 2.f, LookRotation(front - rear)};
}

bool TrafficCar::Occupied(const Pose& place) {
    Physics::OverlapBox({place.position + kUp * kFeelerHeight, place.rotation}, kFeeler, found_,
                        {.except = body_});
    return std::ranges::any_of(found_, [](const Ref<Collider>& collider) { return bool(collider->Body()); });
}

float TrafficCar::SafeSpeed() {
    const float bend = Angle(PoseAt(distance_).rotation, PoseAt(distance_ + kBendLookAhead).rotation);
    const float free = Lerp(cruisingSpeed, kBendSpeed, bend / kBendAngle);
    for (int i = 0; i < kFeelers; ++i) {
        const float room = kFeeler.z * float(i);
        if (Occupied(PoseAt(distance_ + (length + kFeeler.z) / 2 + room)))
            return std::min(free, std::sqrt(2 * kPlannedBraking * room) * 0.7f);
    }
    return free;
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
    const Pose pose = PoseAt(distance_);
    body_->MovePosition(pose.position);
    body_->MoveRotation(pose.rotation);
}

void TrafficCar::OnFrame() {
    wheelAngle_ = Repeat(wheelAngle_ + speed_ / wheelRadius * kDegreesPerRadian * Time::Delta(), 360);
    const Quat turned = AngleAxis(wheelAngle_, kRight);
    for (const Ref<Object>& wheel : wheels) wheel->SetLocalRotation(turned);
}
