#pragma once

#include "engine/render/drawable.h"

// A small light, seen as a glow around its object. Only the sun lights surfaces.
class Halo final : public Drawable {
public:
    Color color{1, 0.8f, 0.5f, 0.6f};
    float intensity = 1; // the glow's width in metres

    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    MeshPtr disc_;
    MaterialPtr material_ = MakeMaterial({.lit = false, .seeThrough = true, .twoSided = true});
};
