#include "kits/vehicle/vehicle_wheel.h"

namespace {

constexpr float kSag = 0.075f; // m that the car's own weight presses each spring in
constexpr float kMountHeight = VehicleWheel::kStockSuspension - kSag;
constexpr float kDamping = 0.42f; // of critical
constexpr float kBumpStop = 3;    // times as stiff as the spring
constexpr float kHardestPush = 5; // times the load at rest, so that a kerb does not launch the car

constexpr float kPeakSlip = 0.13f, kFullSlide = 0.5f;
constexpr float kLengthwiseGrip = 1.35f, kLockedGrip = 0.55f;
constexpr float kCrawl = 2; // m/s; slower than this, a slip angle means nothing
// A tyre takes at most this share of its speed away in one step. More would overshoot and shiver.
constexpr float kFirmness = 0.5f;
// Tyres push this far up towards the centre of mass, which is what keeps the car from tipping over.
constexpr float kRollCentre = 0.6f;

float GripAt(float slip, float slidingGrip) {
    if (slip < kPeakSlip) return std::sin(slip / kPeakSlip * kPi / 2);
    return SmoothStep(1, slidingGrip, InverseLerp(kPeakSlip, kFullSlide, slip));
}

} // namespace

void VehicleWheel::SetCamber(float degrees) {
    camber_ = degrees;
    Show(0);
}

void VehicleWheel::SetSuspensionDistance(float metres) {
    suspension_ = std::max(metres, kSag);
    Disturb();
}

void VehicleWheel::OnDisable() {
    Lift();
    Disturb();
}

void VehicleWheel::Disturb() {
    if (const Ref<RigidBody> body = object->GetInParents<RigidBody>(); body && body->Running()) body->Wake();
}

void VehicleWheel::Lift() {
    grounded_ = false;
    sidewaysSlip_ = skid_ = 0;
}

// Loose things are pushed aside by the body, not driven over.
const RayHit* VehicleWheel::FindGround(RigidBody& body, const Ray& ray, float reach) {
    Physics::RaycastAll(ray, reach, hits_, {.except = body});
    const auto found = std::ranges::find_if(hits_, [&](const RayHit& hit) {
        return !hit.body || (hit.body->Kinematic() && !hit.body->object->IsWithin(*body.object));
    });
    return found == hits_.end() ? nullptr : &*found;
}

void VehicleWheel::Step(RigidBody& body, const Demand& demand) {
    steer_ = demand.steer;
    const Vec3 up = object->Up();
    const RayHit* ground =
        FindGround(body, {object->Position() + up * kMountHeight, -up}, suspension_ + radius);
    const float length = ground ? ground->distance - radius : suspension_;
    rise_ = kMountHeight - std::max(length, 0.f);
    if (!ground) return Lift();

    grounded_ = true;
    contact_ = ground->point;
    normal_ = ground->normal;
    const Vec3 velocity = body.VelocityAt(contact_);
    const float load = SpringForce(length, -glm::dot(velocity, normal_), demand.sprungMass);
    body.AddForceAt(normal_ * load, contact_);

    const Vec3 ahead = Normalized(ProjectOnPlane(AngleAxis(steer_, up) * object->Forward(), normal_));
    const Vec3 right = glm::cross(normal_, ahead);
    const Vec3 point = contact_ + up * (kRollCentre * glm::dot(body.WorldCenterOfMass() - contact_, up));
    const Vec3 sliding = body.VelocityAt(point);
    const Vec2 force = TyreForce({glm::dot(sliding, right), glm::dot(sliding, ahead)}, load, demand);
    body.AddForceAt(right * force.x + ahead * force.y, point);
}

float VehicleWheel::SpringForce(float length, float closingSpeed, float mass) const {
    const float weight = -Physics::kGravity.y * mass, stiffness = weight / kSag;
    const float spring = stiffness * (suspension_ - length + kBumpStop * std::max(-length, 0.f));
    return Clamp(spring + 2 * kDamping * std::sqrt(stiffness * mass) * closingSpeed, 0,
                 kHardestPush * weight);
}

// Both are sideways in x and lengthwise in y.
Vec2 VehicleWheel::TyreForce(Vec2 velocity, float load, const Demand& demand) {
    const float speed = glm::length(velocity);
    const Vec2 toStop = glm::abs(velocity) * (kFirmness * demand.sprungMass / Time::kPhysicsStep);
    sidewaysSlip_ = velocity.x / std::max(speed, kCrawl);

    const float traction = kLengthwiseGrip * load, pull = demand.drive / radius;
    const float braking = std::min(demand.locked ? kLockedGrip * load : demand.brake / radius, toStop.y);
    const float lengthwise = Clamp(pull - Sign(velocity.y) * braking, -traction, traction);

    // What a tyre spends on driving or braking it partly lacks for cornering.
    const float spent = traction > 0 ? lengthwise / traction : 0;
    const float grip =
        demand.locked && speed > kCrawl ? kLockedGrip : demand.grip * std::sqrt(1 - 0.5f * spent * spent);
    const float sideways =
        std::min(grip * load * GripAt(std::abs(sidewaysSlip_), demand.slidingGrip), toStop.x);

    const float spin = InverseLerp(traction, 1.5f * traction, std::abs(pull));
    const float scrub = std::max(InverseLerp(0.17f, 0.4f, std::abs(sidewaysSlip_)), float(demand.locked));
    skid_ = std::max(spin, scrub * InverseLerp(kCrawl, 3 * kCrawl, speed));
    rolling_ = demand.locked ? 0 : velocity.y + Sign(pull) * spin * 8;
    return {-Sign(velocity.x) * sideways, lengthwise};
}

void VehicleWheel::Show(float delta) {
    if (!hub) return;
    turned_ = Repeat(turned_ + rolling_ / radius * kDegreesPerRadian * delta, 360);
    shownRise_ = Lerp(shownRise_, Running() ? rise_ : 0, Approach(45, delta));
    const Vec3 rest = object->LocalPosition();
    hub->SetLocalPose(
        {rest + kUp * shownRise_, Euler(0, steer_, -camber_ * Sign(rest.x)) * Euler(turned_, 0, 0)});
}
