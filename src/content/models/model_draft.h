#pragma once

#include <functional>

#include "engine/render/mesh_renderer.h"

// A model while it is being made. A Shaper adds to it.
class ModelDraft {
public:
    bool Empty() const { return geometry_.vertices.empty(); }

    std::uint32_t AddVertex(const Vertex& vertex);
    // One without an area is left out, so a ring of a loft may close to a point.
    void AddTriangle(const MaterialPtr& material, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Append(const ModelDraft& other);

    // Multiplies each vertex's colour by what `brightness` gives for it: shade in corners and under things.
    void Shade(const std::function<float(const Vertex&)>& brightness);
    // Gives each vertex its texture coordinates.
    void Unwrap(const std::function<Vec2(const Vertex&)>& coordinates);

    // Leaves the draft empty. The model of an empty draft has no mesh.
    Model Finish();

private:
    Geometry::Section& SectionOf(const MaterialPtr& material);

    Geometry geometry_;
    std::vector<MaterialPtr> materials_;
};
