#pragma once

#include "content/models/cars/car_model.h"

class RootCar;
class Vehicle;

// Makes the vehicle one that the player can get into: its RootCar, seats, exits and camera points.
Ref<RootCar> AddRootCar(Vehicle& vehicle, CarStyle style, int id);
