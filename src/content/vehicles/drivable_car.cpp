/*
 * Puts together a car that can be driven. AddVehicle adds the physics, wheels, damage, figures,
 * effects and sound to an object, and BuildDrivableCar calls it and then hangs the visible model
 * on the wheel hubs. Shapes come from CarModel, while speed and torque are read from a JSON file
 * with one row for each style. The camera functions stand apart and need no vehicle.
 */
#include "content/vehicles/drivable_car.h"

#include "content/models/cars/car_objects.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "kits/vehicle/chase_camera.h"
#include "kits/vehicle/dentable.h"
#include "kits/vehicle/tyre_effects.h"
#include "kits/vehicle/vehicle_sound.h"

namespace {

constexpr std::string_view kCornerNames[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};

struct Performance {
    float topSpeed, engineTorque, brakeTorque;
};

// Indexed by int(style), so the values of CarStyle have to run from 0 without gaps.
struct PerformanceTable {
    std::array<Performance, kCarStyles.size()> byStyle;
};

void FromJson(const Json& json, Performance& row) {
    row = {json.Require<float>("topSpeed"), json.Require<float>("engineTorque"),
           json.Require<float>("brakeTorque")};
    if (std::min({row.topSpeed, row.engineTorque, row.brakeTorque}) <= 0)
        throw JsonError("every figure must be above 0");
}

void FromJson(const Json& json, PerformanceTable& table) {
    // The loop follows the styles and not the file, so each style is looked up under the name of
    // its shape, and a row with any other name is never read.
    for (const CarStyle style : kCarStyles)
        table.byStyle[int(style)] = json.Require<Performance>(CarShape::Of(style).name);
}

Ref<RigidBody> AddBody(Object& root, const CarModel& car) {
    const CarShape& shape = car.shape;
    const auto body = root.Add<RigidBody>(shape.mass);
    body->continuous = true;
    body->angularDrag = 0.4f;
    body->maxAngularSpeed = 5;
    // Midway between the axles, so that the springs share the load evenly.
    body->SetCenterOfMass(Vec3(0, shape.wheelRadius + 0.12f, (shape.frontAxle + shape.rearAxle) / 2));
    // The inertia of a solid box, where each axis counts the squares of the other two sides. A car
    // of 1200 kg, 1.8 m wide and 4.2 m long, has squares of 3.24, 2.25 and 12.74, which gives
    // about 1499, 1598 and 549 around x, y and z.
    const Vec3 squares = glm::pow(Vec3(shape.width, 1.5f, 0.85f * shape.length), Vec3(2));
    body->SetInertia((squares.x + squares.y + squares.z - squares) * (shape.mass / 12));

    // Slippery, so that a car glances off a wall instead of sticking to it.
    for (const Bounds& box : {car.LowerBox(), car.CabinBox()})
        root.Add<BoxCollider>(box)->material = {.friction = 0.15f,
                                                .frictionCombine = PhysicsMaterial::Combine::Minimum};
    return body;
}

Ref<VehicleWheel> AddWheel(Object& root, const CarShape& shape, int corner) {
    // The spring and the hub are siblings at the same spot, so switching the spring's object off
    // leaves the hub and what hangs on it active.
    const auto wheel =
        root.AddChild(fmt::format("{}Spring", kCornerNames[corner]), shape.Hub(corner))->Add<VehicleWheel>();
    wheel->hub = root.AddChild(fmt::format("{}Hub", kCornerNames[corner]), shape.Hub(corner));
    wheel->radius = shape.wheelRadius;
    wheel->width = shape.tyreWidth;
    return wheel;
}

VehicleSound::Clips CarClips() {
    // Each engine loop goes with the revs that it was made at. At 3600 revs the low loop fits at a
    // pitch of 1.5 and the high one at 0.75.
    return {.engine = {{Sounds::Clip(Sound::EngineIdleLoop), kIdleLoopRevs},
                       {Sounds::Clip(Sound::EngineLowLoop), kLowLoopRevs},
                       {Sounds::Clip(Sound::EngineHighLoop), kHighLoopRevs}},
            .start = Sounds::Clip(Sound::EngineStart),
            .squeal = Sounds::Clip(Sound::TyreSquealLoop),
            .bumps = Sounds::Takes(Sound::Bump),
            .crashes = Sounds::Takes(Sound::Crash)};
}

} // namespace

Ref<Vehicle> AddVehicle(Object& root, CarStyle style) {
    const CarModel& car = CarModel::Of(style);
    const auto vehicle = root.Add<Vehicle>();
    vehicle->body = AddBody(root, car);
    for (int corner = 0; corner < std::ssize(vehicle->wheels); ++corner)
        vehicle->wheels[corner] = AddWheel(root, car.shape, corner);
    vehicle->damage = root.Add<VehicleDamage>();

    const Performance figures =
        Assets::Load<PerformanceTable>("vehicles/performance.json").byStyle[int(style)];
    vehicle->topSpeed = figures.topSpeed;
    vehicle->engineTorque = figures.engineTorque;
    vehicle->brakeTorque = figures.brakeTorque;

    // These two are handed the vehicle, so they come after its body, wheels and figures have been
    // filled in.
    root.Add<TyreEffects>(vehicle);
    root.Add<VehicleSound>(vehicle, CarClips());
    AddGroundShade(root, style);
    return vehicle;
}

DrivableCar BuildDrivableCar(Object& root, CarStyle style, Color paint) {
    DrivableCar car{.vehicle = AddVehicle(root, style), .look = CarLook::Of(paint)};
    std::vector<Ref<Object>> hubs;
    // The hubs are gathered in corner order: front left, front right, rear left, rear right.
    for (const Ref<VehicleWheel>& wheel : car.vehicle->wheels) hubs.push_back(wheel->hub);
    car.body = AddRollingCar(root, style, car.look, hubs);
    car.body->object->Add<Dentable>();
    return car;
}

Ref<ChaseCamera> AddChaseCamera(Object& object) {
    object.tag = Camera::kMainTag;
    object.Add<Camera>();
    object.Add<AudioListener>();
    return object.Add<ChaseCamera>();
}

float ChaseHeight(CarStyle style) { return CarShape::Of(style).roof + 1; }
