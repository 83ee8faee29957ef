#pragma once

#include "content/world/site.h"

// What grows. The size and shade of each come from where it stands, so no two are alike.

void Tree(const Site& site);
void Pine(const Site& site);
void Bush(const Site& site);
void Hedge(const Site& site, float length); // along x
void FlowerBed(const Site& site, Vec2 size);
void PotPlant(const Site& site);
