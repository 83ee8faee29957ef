#pragma once

#include "content/world/site.h"

// The places of the town, one source each. All take the site at the town's origin; north is z and east is x.

void BuildSky(Object& town);
void BuildCountryside(const Site& town);
void BuildStreets(const Site& town);
void BuildNeighbourhoods(const Site& town);

// The middle block
void BuildHouse(const Site& town);
void BuildWorkshop(const Site& town);
void BuildYard(const Site& town);
void BuildFactory(const Site& town);
void BuildFactoryLine(const Site& line, int number);

// Across the main street, to the south
void BuildDealership(const Site& town);
void BuildPartsShop(const Site& town);
void BuildTuningBay(const Site& town);

void BuildDriftLot(const Site& town); // east
void BuildPark(const Site& town);     // west
void BuildTroddenLawn(const Site& site);
void BuildQuay(const Site& town); // beyond the ring road, to the south
