#pragma once

#include "content/world/site.h"
#include "engine/core/random.h"

// Buildings that are seen from outside only. Each has its front at the site and varies by `chance`.

inline constexpr float kTownHouseDepth = 11;

void TownHouse(const Site& site, float width, bool withShop, RandomGenerator& chance);
// Behind a front garden as wide as `plot`.
void Cottage(const Site& site, float plot, RandomGenerator& chance);
// On a wall at the site.
void FrontDoor(const Site& site, Color color);
