#pragma once

#include "engine/graphics/material.h"

// What the ground is made of. Each piece of it has a collider and a MeshRenderer whose material has the
// surface's name, which is how footsteps tell them apart. Asphalt is also tagged "Road".
enum class Surface { Asphalt, Paving, Concrete, Grass, Gravel, Wood };

// Its texture is grey, and is coloured by the vertices.
struct SurfaceLook {
    MaterialPtr material;
    Color color;
    float repeat; // m

    static const SurfaceLook& Of(Surface surface);
};
