#pragma once

#include "content/world/site.h"

// Buildings that can be walked into.

struct Opening {
    float at; // of its middle, to the right of the wall's as seen from outside
    Vec2 size;
    float sill = 0; // With none it is a doorway, else a window.
};

struct WallLook {
    Color outside, plinth, trim; // With kClear outside, it has no outer face.
    Color inside = Palette::kChalk, dado = Palette::kMist;
    float dadoHeight = 1.2f;
    float panelWidth = 0; // of ribbed cladding, if it has any
};

struct Hall {
    Vec3 size;
    WallLook look;
    std::vector<Opening> front, right, back, left; // each from left to right
    Surface floor = Surface::Concrete;
    Color floorTint = kWhite;
};

inline constexpr float kWallThickness = 0.24f;

// Along x, with its outer face at the site.
void BuildWall(const Site& site, Vec2 size, const WallLook& look, const std::vector<Opening>& openings);
// Floor, walls and ceiling, around the site, which must be square to the town.
void BuildHall(const Site& site, const Hall& hall);
void FlatRoof(const Site& site, const Hall& hall);
// Across x under the ceiling, with lamps hanging from them.
void Trusses(const Site& middle, const Hall& hall, int count, int lampsEach);
// With its ridge along x, over walls of `size`; `rise` is the height of the ridge above them.
void GableRoof(const Shaper& pen, Vec3 size, float rise, Color tiles, Color gable);
// The count of windows, evenly over a `span` of wall.
std::vector<Opening> WindowRow(int count, float span, Vec2 size, float sill);
