#pragma once

#include "content/world/site.h"

// What stands about out of doors. Anything long lies along x.

void StreetLamp(const Site& site); // reaches out to the front
void ParkBench(const Site& site);
void LitterBin(const Site& site);
void Hydrant(const Site& site);
void Bollard(const Site& site, Color color);
void TrafficCone(const Site& site);
void BusShelter(const Site& site);
void Railing(const Site& site, float length, Color color);
void LowWall(const Site& site, float length, Color color);
void Flag(const Site& site, Color color);
// A striped canopy that slopes out from a wall at the site.
void Awning(const Site& site, float width, Color color);
