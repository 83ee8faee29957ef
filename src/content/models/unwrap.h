#pragma once

#include "engine/render/mesh_renderer.h"

// Gives every triangle of one material its own place on the texture, so that paint stays where it is put.
// Each connected patch is laid flat along its mean normal, so none may curve through more than a half turn.
void UnwrapForPainting(const Model& model, const MaterialPtr& material);

// For each vertex of the geometry, one vertex of its patch: of the triangles of `section` that share corners.
// Vertices outside the section stand alone.
std::vector<std::uint32_t> PatchOfEachVertex(const Geometry& geometry, const Geometry::Section& section);
