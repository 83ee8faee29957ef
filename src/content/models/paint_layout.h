#pragma once

#include "engine/graphics/mesh.h"

// Gives the triangles of `section` in `to` the texture coordinates of the nearest place on the triangles of
// `fromSection` in `from` that face the same way, so that one paint texture, sprayed by place on `from`,
// shows in the same places on `to`: a coarser model of the same body. Each triangle of `to` keeps within one
// of `from`'s connected patches, so that none stretches across the atlas; a vertex that borders two patches
// is copied for the second.
void CopyPaintLayout(const Geometry& from, std::size_t fromSection, Geometry& to, std::size_t section);
