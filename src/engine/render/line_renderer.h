#pragma once

#include "engine/render/drawable.h"

// A ribbon through points, which turns its face to the camera or lies flat.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    bool lieFlat = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = kWhite, endColor = kWhite;
    // Its texture repeats once a metre along the line, moving on by `scrollSpeed` metres a second.
    MaterialPtr material = MakeMaterial({.lit = false, .seeThrough = true, .twoSided = true});
    float scrollSpeed = 0;

    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    MeshPtr mesh_ = std::make_shared<Mesh>();
};
