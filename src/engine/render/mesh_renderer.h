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
    // In the place of the model's mesh beyond `middleDistance`, with the same sections and materials, so
    // that whatever the model wears it wears too.
    MeshPtr middleMesh;
    float middleDistance = 15; // m
    Model farModel;            // in the place of either beyond `farDistance`, if it has a mesh
    float farDistance = 40;    // m
    // What casts its shadow, if it has a mesh: a cheaper model than the one that is seen.
    Model shadowModel;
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
// each material. Those with a far, middle or shadow model stay as they are; the others are disabled, and keep
// their meshes.
void MergeStatic(Object& root, float cellSize = 40);
