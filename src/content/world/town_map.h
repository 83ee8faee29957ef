#pragma once

#include "content/models/palette.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

inline constexpr float kTownMapSpan = 420; // m each way, around the origin
inline constexpr Color kTownMapBorder = Palette::kPine;

// The town from above, with z up: its roads and water by the road plan, and whatever stands by its colliders.
TexturePtr DrawTownMap(Object& town);
