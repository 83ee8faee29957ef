#pragma once

#include <span>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/enrolled.h"
#include "engine/scene/object.h"

// Where a picture is taken from.
struct Viewpoint {
    Pose eye;
    float farPlane = 0;
    float detail = 1;
};

enum class ShadowCasting { None, Moving, Static };

// One mesh to draw. It points into its drawable, so it lasts for one picture only.
struct DrawItem {
    const MeshPtr* mesh;
    std::span<const MaterialPtr> materials; // by section; the last also serves any further ones
    Mat4 matrix;
    Bounds bounds; // in the world
    ShadowCasting shadow = ShadowCasting::None;
    bool visible = true;    // else it only casts its shadow
    float outlineWidth = 0; // Above 0, this is a shell so many pixels (of 720) wider, seen from inside.
    bool backdrop = false;  // behind all else, so drawn last

    const Material& MaterialOf(std::size_t section) const {
        return *materials[std::min(section, materials.size() - 1)];
    }
};

// Anything that shows in a camera's picture. Nothing of it needs a graphics context.
class Drawable : public Enrolled<Drawable> {
public:
    virtual void Collect(const Viewpoint& view, std::vector<DrawItem>& items) = 0;
};
