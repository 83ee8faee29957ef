#pragma once

#include "engine/render/mesh_renderer.h"

// Gives every triangle of one material its own place on the texture, so that paint stays where it is put.
// Each connected patch is laid flat along its mean normal, so none may curve through more than a half turn.
void UnwrapForPainting(const Model& model, const MaterialPtr& material);
