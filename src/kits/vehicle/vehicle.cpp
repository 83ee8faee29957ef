#include "kits/vehicle/vehicle.h"

#include "kits/vehicle/vehicle_damage.h"

namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kAirDrag = 0.0005f; // m/s² for each (m/s)²

constexpr float kFullLock = 36, kWidestLock = 50;   // degrees: the driver's, and with opposite lock added
constexpr float kLockBeyondGrip = 2.5f;             // degrees
constexpr float kSteerRate = 3.5f, kCentreRate = 7; // locks a second, which makes buttons feel like a wheel

constexpr float kWalkingPace = 1;       // m/s
constexpr float kEngineBraking = 0.12f; // of the brakes

constexpr float kHandbrakeSlide = 40;                    // degrees
constexpr float kSlideStiffness = 22, kSlideDamping = 7; // 1/s² and 1/s
constexpr float kStrongestSteadying = 7;                 // rad/s²
constexpr float kSlideFrom = 4, kSlideFullFrom = 8;      // m/s
constexpr float kSlidePace = 12, kHardestScrub = 7;      // m/s; m/s²

// Braked tyres creep down a slope, and slower than this they are taken to hold.
constexpr float kStillSpeed = 0.15f, kStillSpin = 0.03f, kStillTime = 0.5f;

} // namespace

float Vehicle::Speed() const { return glm::length(body->Velocity()) * kKmhPerMetrePerSecond; }

float Vehicle::SlideAngle() const {
    const Vec3 local = object->DirectionToLocal(body->Velocity());
    return -std::atan2(local.x, std::max(std::abs(local.z), kWalkingPace)) * kDegreesPerRadian;
}

float Vehicle::RearSidewaysSlip() const {
    return (std::abs(wheels[kRearLeft]->SidewaysSlip()) + std::abs(wheels[kRearRight]->SidewaysSlip())) / 2;
}

float Vehicle::Wheelbase() const {
    return wheels[kFrontLeft]->object->LocalPosition().z - wheels[kRearLeft]->object->LocalPosition().z;
}

void Vehicle::SetCamber(Axle axle, float degrees) {
    for (const int side : {0, 1}) wheels[2 * int(axle) + side]->SetCamber(degrees);
}

void Vehicle::SetSuspensionDistance(Axle axle, float metres) {
    for (const int side : {0, 1}) wheels[2 * int(axle) + side]->SetSuspensionDistance(metres);
}

void Vehicle::Repair() {
    if (damage) damage->RepairAll();
}

void Vehicle::Teleport(const Pose& pose) {
    object->SetPose(pose);
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->Wake();
    lastSlide_ = stillFor_ = 0;
}

void Vehicle::OnFrame() {
    input_ = controlled ? DriverInput::FromControls() : DriverInput();
    if (!body->Sleeping()) {
        for (const Ref<VehicleWheel>& wheel : wheels) wheel->Show(Time::Delta());
    }
}

void Vehicle::OnPhysicsStep() {
    const bool worked = input_.gas > 0 || input_.brake > 0 || input_.steer != steer_;
    if (body->Kinematic() || (body->Sleeping() && !worked)) return;

    const bool centring = std::abs(input_.steer) < std::abs(steer_) || input_.steer * steer_ < 0;
    steer_ = MoveTowards(steer_, input_.steer, (centring ? kCentreRate : kSteerRate) * kStep);
    ChooseDirection();
    if (!worked && Settled()) return body->Sleep();

    const Handling& handling = VehicleSettings::Get().CurrentHandling();
    StepWheels(handling);
    SteadySlide(handling);
    body->AddForce(-body->Velocity() * (kAirDrag * glm::length(body->Velocity())), ForceMode::Acceleration);
}

void Vehicle::ChooseDirection() {
    if (input_.gas > input_.brake && ForwardSpeed() > -kWalkingPace) gearbox_.SetReverse(false);
    if (input_.brake > input_.gas && ForwardSpeed() < kWalkingPace) gearbox_.SetReverse(true);
}

// Full lock is as much as the tyres can use at this speed. In a slide the wheels also follow the way the car
// goes, as a driver's opposite lock would have them.
float Vehicle::SteerAngle(const Handling& handling) const {
    const float speed = std::max(glm::length(body->Velocity()), kWalkingPace);
    const float tightest =
        std::atan(Wheelbase() * handling.frontGrip * -Physics::kGravity.y / (speed * speed));
    const float lock = std::min(tightest * kDegreesPerRadian + kLockBeyondGrip, kFullLock);
    const float slide = SlideAngle() * InverseLerp(kSlideFrom, kSlideFullFrom, ForwardSpeed());
    const float opposite = -slide * InverseLerp(6, 20, std::abs(slide));
    return Clamp(steer_ * lock + opposite, -kWidestLock, kWidestLock);
}

float Vehicle::BrakeShare() const {
    if (!controlled) return 1;
    const float pedal = gearbox_.InReverse() ? input_.gas : input_.brake;
    if (engineRunning && ThrottleInput() > 0) return pedal;
    return std::abs(ForwardSpeed()) < kWalkingPace ? 1 : std::max(pedal, kEngineBraking);
}

void Vehicle::StepWheels(const Handling& handling) {
    const float pace = ForwardSpeed() * kKmhPerMetrePerSecond / topSpeed;
    const float throttle = engineRunning ? ThrottleInput() : 0;
    gearbox_.Step(pace, throttle, kStep);
    const float torque = throttle * engineTorque * gearbox_.Leverage(pace);
    const float steer = SteerAngle(handling), brake = BrakeShare() * brakeTorque;

    for (int corner = kFrontLeft; corner <= kRearRight; ++corner) {
        if (!wheels[corner]->Running()) continue;
        const bool rear = corner >= kRearLeft, locked = rear && input_.handbrake;
        const float share = rear ? handling.rearDrive : 1 - handling.rearDrive;
        wheels[corner]->Step(*body, {.sprungMass = body->Mass() / 4,
                                     .steer = rear ? 0 : steer,
                                     .drive = locked ? 0 : torque * share / 2,
                                     .brake = brake,
                                     .grip = rear ? handling.rearGrip : handling.frontGrip,
                                     .slidingGrip = handling.slidingGrip,
                                     .locked = locked});
    }
}

// Two thumbs on buttons cannot balance a slide, so the steering asks for an angle and a spring holds the tail
// there. Where no slide is asked for, the same spring keeps the car from spinning.
void Vehicle::SteadySlide(const Handling& handling) {
    const float slide = SlideAngle(), swing = (slide - std::exchange(lastSlide_, slide)) / kStep;
    const float speed = glm::length(body->Velocity());
    if (!controlled || ForwardSpeed() <= 0 ||
        !(wheels[kRearLeft]->Grounded() || wheels[kRearRight]->Grounded()))
        return;

    const float power = engineRunning ? input_.gas : 0;
    const float wanted = steer_ * (input_.handbrake ? kHandbrakeSlide : handling.powerSlide * power);
    const float turn = (kSlideStiffness * (wanted - slide) - kSlideDamping * swing) * kRadiansPerDegree;
    const float help = InverseLerp(kSlideFrom, kSlideFullFrom, speed);
    body->AddTorque(object->Up() * (help * Clamp(turn, -kStrongestSteadying, kStrongestSteadying)),
                    ForceMode::Acceleration);

    // A slide under power tends to one pace, so that its circle fits a yard whatever the engine.
    const float urge = Clamp(handling.slidePush * (kSlidePace - speed), -kHardestScrub, handling.slidePush);
    const float push = urge * power * InverseLerp(10, 25, std::abs(slide));
    body->AddForce(Normalized(Flat(body->Velocity())) * push, ForceMode::Acceleration);
}

// The springs push in every step, so the body would never fall asleep by itself.
bool Vehicle::Settled() {
    const bool still =
        glm::length(body->Velocity()) < kStillSpeed && glm::length(body->AngularVelocity()) < kStillSpin;
    stillFor_ = still ? stillFor_ + kStep : 0;
    if (stillFor_ < kStillTime) return false;
    stillFor_ = 0;
    return true;
}
