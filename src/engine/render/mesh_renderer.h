#pragma once

#include "engine/render/drawable.h"

// A mesh and its materials, by section.
struct Model {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

// Draws a model at its object.
class MeshRenderer final : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Model near) : model(std::move(near)) {}

    Model model;
    Model farModel;         // in its place beyond `farDistance`, if it has a mesh
    float farDistance = 40; // m
    float drawDistance = std::numeric_limits<float>::infinity();
    bool castsShadow = true;
    // A promise that it rarely moves: its shadow is kept from frame to frame, and MergeStatic may take it.
    bool isStatic = false;

    Bounds WorldBounds() const;
    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    mutable Bounds bounds_, boundsOfMesh_;
    mutable std::uint32_t boundsRevision_ = 0;
};

// Replaces the static renderers under `root` by one for each square cell of the ground, with one section for
// each material. Those with a far model stay as they are; the others are disabled, and keep their meshes.
void MergeStatic(Object& root, float cellSize = 40);
