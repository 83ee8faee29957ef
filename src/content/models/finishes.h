#pragma once

#include "engine/core/globals.h"
#include "engine/graphics/material.h"

// The materials that all models share. They are white and take their colour from the vertices, so a model
// costs one draw call for each finish and not for each colour.
struct Finishes {
    static const Finishes& Get() { return Global<Finishes>(); }

    MaterialPtr matt = MakeMaterial({.name = "Matt"});
    MaterialPtr gloss = MakeMaterial({.name = "Gloss", .smoothness = 0.7f});
    MaterialPtr metal = MakeMaterial({.name = "Metal", .smoothness = 0.6f, .metallic = 0.7f});
    MaterialPtr glass =
        MakeMaterial({.name = "Glass", .smoothness = 0.9f, .seeThrough = true, .twoSided = true});
    MaterialPtr lamp = MakeMaterial({.name = "Lamp", .lit = false});
    // Soft shade and pools of light, by the alpha of the vertices.
    MaterialPtr veil = MakeMaterial({.name = "Veil", .lit = false, .seeThrough = true});
};
