#pragma once

#include "content/models/cars/car_model.h"
#include "content/workshop/gameplay.h"
#include "game/workshop/tuning/tuning_car.h"

class AudioSource;
class RootCar;
class TuningManager;

// Makes a car tunable, at the prices of a project car.
void AddTuning(RootCar& car);
// The bay's zone and camera, and what is in the panels of the tuning screen.
void AddTuningBay(const DayScene& scene);
// Gives a car's renderer paint of its own in that group, and counts its glass as the car's windows.
void AddCarPaint(RootCar& car, const Ref<MeshRenderer>& renderer, const CarLook& look,
                 TuningCar::PaintGroup group);
// The paint screen's panels, in the appearance screen of the tuning panel.
void AddPaintScreen(const UiManager& ui, TuningManager& manager, Ref<AudioSource> sound);
