#pragma once

#include "content/world/site.h"

// What stands about where cars are worked on.

inline constexpr float kBenchHeight = 0.9f;
inline constexpr float kPalletHeight = 0.14f;

void Workbench(const Site& site); // with a board of tools behind it
void ToolChest(const Site& site, Color color);
void Lockers(const Site& site, int count, Color color);
// Bare uprights and boards, the lowest of them at kPalletHeight.
void Rack(const Site& site, Vec3 size, int boards, Color color);
void StockedRack(const Site& site, Vec3 size);
void Pallet(const Site& site);
void LoadedPallet(const Site& site);
void Tyre(const Shaper& pen); // lying flat
void TyreStack(const Site& site, int count, Color top = Palette::kRubber);
void Drum(const Site& site, Color color);
void GasBottles(const Site& site);
void Counter(const Site& site, float width, Color color);
void ShippingContainer(const Site& site, Color color); // along x
