#pragma once

#include "content/world/site.h"

// Two glass leaves that close a doorway of `size` from the inside of its wall. They go under a group of the
// given name, as LeftLeaf* and RightLeaf*, and each opens by sliding half the doorway's width outwards along
// x, behind the wall.
void SlidingDoors(const Site& doorway, std::string name, Vec2 size, Color frame);
