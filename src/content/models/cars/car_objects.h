#pragma once

#include "content/models/cars/car_model.h"

// Adds a finished car that only stands there or is carried: one mesh, its far model and its shade. It has no
// collider; CarModel::LowerBox and CabinBox give one.
Ref<MeshRenderer> AddStandingCar(Object& parent, CarStyle style, Color paint);
// The same without the shade, and with its wheels on `hubs` (in their usual order), where they can turn.
Ref<MeshRenderer> AddRollingCar(Object& parent, CarStyle style, const CarLook& look,
                                std::span<const Ref<Object>> hubs);
// Gives a wheel's renderer its models and the distances at which they change. The body casts its shadow.
void AddWheelLooks(MeshRenderer& renderer, CarModel& car, bool left);
// The patch that a car has under it whatever the shadow settings.
Ref<Object> AddGroundShade(Object& parent, CarStyle style);
