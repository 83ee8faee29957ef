#pragma once

#include "engine/physics/physics.h"

// The four colours that a map of ground types is painted in.
struct GroundColors {
    Color greenColor{0, 1, 0}, redColor{1, 0, 0}, blackColor{0, 0, 0}, blueColor{0, 0, 1};

    // The one nearest to the texture where a ray hits; none where it hits no textured mesh.
    std::optional<Color> Under(const Ray& ray, float distance) const;
};

// Notes the ground colour under each press of the mouse.
class MeshColorChecker final : public Component, public GroundColors {
public:
    std::vector<Color> Colors;

    void OnFrame() override;
};

// Gives each vertex of its object's mesh the ground colour under it, or transparent black without one.
class MeshSplitter final : public Component, public GroundColors {
public:
    std::vector<Color> colors;

    void OnStart() override;
};

// Collapses each triangle of its object's mesh onto the nearest point of a grid.
class MeshCutter final : public Component {
public:
    void CutLandscapeMesh(float gridSize);

    void OnStart() override { CutLandscapeMesh(20); }
};
