#pragma once

#include "content/world/site.h"

// What rooms are furnished with. Each has its back towards z.

void Bed(const Site& site);
void Sofa(const Site& site);
void Chair(const Site& site);
void Table(const Site& site, Vec3 size);
void Sideboard(const Site& site, float width);
// Its two doors, LeftDoor* and RightDoor*, are hinged at their outer edges under a group named `name`, and
// open by turning outwards about y; clothes hang behind them.
void Wardrobe(const Site& site, std::string name);
void Bookcase(const Site& site);
void Kitchen(const Site& site);
void Rug(const Site& site, Vec2 size, Color color);
void FloorLamp(const Site& site);
void CeilingLight(const Site& site);
// A framed picture of a car, on a wall at the site.
void CarPrint(const Site& site, Color paint, float scale = 1);
