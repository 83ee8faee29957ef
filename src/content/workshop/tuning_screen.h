#pragma once

#include "content/workshop/gameplay.h"

class RootCar;

// Makes a car tunable, at the prices of a project car.
void AddTuning(RootCar& car);
// The bay's zone and camera, and what is in the panels of the tuning screen.
void AddTuningBay(const DayScene& scene);
