/*
 * Gathers vertices and triangles into one geometry with a section for each material, then moves
 * the result out as a model. Triangles refer to vertices by the index AddVertex returned, so
 * vertices come first. Shading and unwrapping touch only the vertices present at the time of the
 * call.
 */
#include "content/models/model_draft.h"

std::uint32_t ModelDraft::AddVertex(const Vertex& vertex) {
    geometry_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(geometry_.vertices.size() - 1);
}

void ModelDraft::AddTriangle(const MaterialPtr& material, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kLeastArea = 1e-8f; // square metres
    const auto at = [&](std::uint32_t index) { return geometry_.vertices[index].position; };
    // The cross product is twice the area, so what falls below 5e-9 m² is dropped; its vertices
    // stay.
    if (glm::length(glm::cross(at(b) - at(a), at(c) - at(a))) < kLeastArea) return;
    Geometry::Section& section = SectionOf(material);
    section.insert(section.end(), {a, b, c});
}

void ModelDraft::Append(const ModelDraft& other) {
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    const std::vector<Vertex>& added = other.geometry_.vertices;
    geometry_.vertices.insert(geometry_.vertices.end(), added.begin(), added.end());
    for (std::size_t i = 0; i < other.materials_.size(); ++i) {
        // Sections are matched by material, as the two drafts may have met their materials in
        // different orders. Indices move up by the vertices already here: after 100, index 3
        // becomes 103.
        Geometry::Section& section = SectionOf(other.materials_[i]);
        for (const std::uint32_t index : other.geometry_.sections[i]) section.push_back(first + index);
    }
}

void ModelDraft::Shade(const std::function<float(const Vertex&)>& brightness) {
    for (Vertex& vertex : geometry_.vertices)
        vertex.color = ToPixel(ToColor(vertex.color).Shaded(brightness(vertex)));
}

void ModelDraft::Unwrap(const std::function<Vec2(const Vertex&)>& coordinates) {
    for (Vertex& vertex : geometry_.vertices) vertex.uv = coordinates(vertex);
}

Model ModelDraft::Finish() {
    if (Empty()) return {};
    return {std::make_shared<Mesh>(std::exchange(geometry_, {})), std::exchange(materials_, {})};
}

// Keeps materials_ and the sections in step: material i paints section i. The reference lasts
// until another new material makes the sections grow.
Geometry::Section& ModelDraft::SectionOf(const MaterialPtr& material) {
    const std::size_t index = std::ranges::find(materials_, material) - materials_.begin();
    if (index == materials_.size()) {
        materials_.push_back(material);
        geometry_.sections.emplace_back();
    }
    return geometry_.sections[index];
}
