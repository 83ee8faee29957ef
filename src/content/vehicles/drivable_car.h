#pragma once

#include "content/models/cars/car_model.h"
#include "kits/vehicle/vehicle.h"

class ChaseCamera;

// Call these on a tree that is still being built.

// Makes `root` a vehicle of that style with nothing to see but its shade: body, colliders, wheels with empty
// hubs, damage, tyre effects and sound. For a car that is fitted part by part, add the models yourself, each
// with a Dentable; hang a wheel on its `hub`, and keep the VehicleWheel's object inactive while it is
// missing.
Ref<Vehicle> AddVehicle(Object& root, CarStyle style);

struct DrivableCar {
    Ref<Vehicle> vehicle;
    Ref<MeshRenderer> body; // all but the wheels
    CarLook look;
};

// The same with the finished car on it.
DrivableCar BuildDrivableCar(Object& root, CarStyle style, Color paint);

// A main camera that follows a vehicle, and hears what is around it.
Ref<ChaseCamera> AddChaseCamera(Object& object);
// The ChaseCamera::height that sees over such a car.
float ChaseHeight(CarStyle style);
