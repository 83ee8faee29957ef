#pragma once

#include "content/models/cars/car_style.h"
#include "engine/render/mesh_renderer.h"

// What can be taken off a car. The wheels come first, in their usual order.
enum class CarPart {
    FrontLeftWheel,
    FrontRightWheel,
    RearLeftWheel,
    RearRightWheel,
    Engine,
    DriverSeat,
    PassengerSeat,
    SteeringWheel,
    LeftDoor,
    RightDoor,
    LeftRearDoor,
    RightRearDoor,
    Hood,
    TrunkLid,
    FrontBumper,
    RearBumper,
};

// The hood and the bumpers come in three forms, which fit the same mounts.
enum class PartVariant { Stock, Sport, Rally };

// The two materials that each car has of its own. The meshes are shared, and come in those of Blank().
struct CarLook {
    static CarLook Of(Color paint);
    static const CarLook& Blank();

    // The same mesh in this look.
    Model Dress(Model model) const;

    MaterialPtr paint; // every model lays this one out on a whole texture, without overlaps
    MaterialPtr glass;
};

// One loose part. Its origin is its hinge or, if it has none, its middle; it is fitted without any turn.
struct CarPiece {
    CarPart part;
    std::string_view name; // as the enumerator
    Model model;
    Vec3 mount;      // of its origin, in the car's space
    Vec3 openAngles; // Euler; zero for what does not open
    Bounds box;      // to collide with, in its own space
};

// Everything that is made from one style. Each model is made when it is first asked for, and then shared.
class CarModel {
public:
    static CarModel& Of(CarStyle style);
    explicit CarModel(CarStyle style);

    const CarStyle style;
    const CarShape& shape;

    // The bare body, with dashboard, floor and engine bay.
    const Model& Shell();
    // The same, coarser, to cast its shadow with.
    const Model& ShellCaster();
    // All that fits on the shell: 14 parts with two doors, 16 with four.
    const std::vector<CarPiece>& Pieces();
    // Throws std::out_of_range for the rear door of a car that has none.
    const CarPiece& Piece(CarPart part, PartVariant variant = PartVariant::Stock);
    // The finished car in one mesh, but for its wheels.
    const Model& Body();
    // The same with its wheels, for a car that stands or is carried.
    const Model& Whole();
    // The meshes of Whole() and Body() drawn again, from kMiddleDistance, with fewer steps along their curves
    // and without what cannot be seen there; and that of the wheel. Each has the sections of the near one.
    const MeshPtr& Middle(bool withWheels);
    const MeshPtr& MiddleWheel(bool left);
    // In place of any, from kFarDistance. It has wheels, and it is what the car casts its shadow with.
    const Model& Far();
    const Model& Wheel(bool left);

    // The soft dark patch on the ground under it.
    const Model& GroundShade();

    static constexpr float kMiddleDistance = 12, kFarDistance = 32;

    // Places, in the car's space. The driver sits on the left.
    Vec3 DriverSeat() const { return shape.Seat() * Vec3(-1, 1, 1); }
    Vec3 PassengerSeat() const { return shape.Seat(); }
    Vec3 DriverEye() const;
    // On the ground beside the front doors.
    Vec3 ExitPoint(bool left) const;
    // The body up to the waist, and the cabin on it.
    Bounds LowerBox() const;
    Bounds CabinBox() const;

private:
    CarPiece MakePiece(CarPart part, PartVariant variant);

    Model shell_, shellCaster_, body_, whole_, far_, shade_;
    std::array<Model, 2> wheels_;
    std::array<MeshPtr, 2> middles_, middleWheels_;
    std::vector<CarPiece> pieces_;
    std::map<std::pair<CarPart, PartVariant>, CarPiece> variants_;
};
