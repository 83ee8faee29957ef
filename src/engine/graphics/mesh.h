#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/shapes.h"

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Pixel color;
};

// Triangles in sections, one for each material. A triangle (a, b, c) faces along cross(b - a, c - a), which
// is clockwise as seen from its front.
struct Geometry {
    using Section = std::vector<std::uint32_t>;

    std::vector<Vertex> vertices;
    std::vector<Section> sections;

    std::size_t TriangleCount() const {
        std::size_t indices = 0;
        for (const Section& section : sections) indices += section.size();
        return indices / 3;
    }

    // Two triangles of four new vertices, given clockwise.
    void AddQuad(std::size_t section, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        if (sections.size() <= section) sections.resize(section + 1);
        sections[section].insert(sections[section].end(),
                                 {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    // Keeps the memory, for geometry that is made anew in every frame.
    void Clear() {
        vertices.clear();
        for (Section& section : sections) section.clear();
    }
};

// Geometry that is shared by whatever draws it or collides with it. Like a Texture, it is plain data.
class Mesh {
public:
    explicit Mesh(Geometry geometry = {}) : geometry_(std::move(geometry)) {}

    const Geometry& Read() const { return geometry_; }
    Geometry& Edit() {
        ++revision_;
        bounds_ = {};
        return geometry_;
    }
    std::uint32_t Revision() const { return revision_; }

    const Bounds& LocalBounds() const {
        if (bounds_.Empty()) {
            for (const Vertex& vertex : geometry_.vertices) bounds_.Add(vertex.position);
        }
        return bounds_;
    }

private:
    Geometry geometry_;
    std::uint32_t revision_ = 0;
    mutable Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;
