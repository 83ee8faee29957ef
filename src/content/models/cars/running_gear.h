#pragma once

#include "content/models/cars/car_style.h"
#include "content/models/shaper.h"

// The mechanical parts of a car, each around its own middle.

// A right wheel: its axle is x, and its face looks along it. From the middle distance it has no inner wall.
void ShapeWheel(const Shaper& pen, const CarShape& shape, Detail detail = Detail::Near);
// 0.6 m long and wide and 0.5 m high, with its pulleys towards z.
void ShapeEngine(const Shaper& pen);
void ShapeGearbox(const Shaper& pen);
// Its column runs along z.
void ShapeSteeringWheel(const Shaper& pen, Detail detail = Detail::Near);
