/*
 * Puts a blown-up, single-coloured copy of each model into the draw list. Enabling lists the
 * renderers on the object and under it, so one added later waits for the next enabling. Collect
 * welds a copy the first time its renderer is drawn and reuses it from then on.
 */
#include "engine/render/outline.h"

#include <map>

namespace {

// The same shape with one normal for each place, so that it does not split at its edges when it is blown up.
Geometry Welded(Geometry geometry) {
    // Rounding to whole millimetres lets nearly equal positions share a key: x of 0.1002 and of
    // 0.1004 both give 100.
    const auto place = [](const Vertex& vertex) {
        const glm::ivec3 millimetres = glm::round(vertex.position * 1000.f);
        return std::tuple(millimetres.x, millimetres.y, millimetres.z);
    };
    std::map<std::tuple<int, int, int>, Vec3> normals;
    for (const Vertex& vertex : geometry.vertices) normals[place(vertex)] += vertex.normal;
    for (Vertex& vertex : geometry.vertices)
        vertex = {.position = vertex.position, .normal = Normalized(normals[place(vertex)])};
    // It has one material, so one draw call does.
    Geometry::Section all;
    // The sections can simply be joined, because the vertices have kept their order and number.
    for (const Geometry::Section& section : geometry.sections)
        all.insert(all.end(), section.begin(), section.end());
    geometry.sections = {std::move(all)};
    return geometry;
}

} // namespace

void Outline::OnEnable() {
    Drawable::OnEnable();
    shells_.clear();
    for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>(Search::AlsoInactive))
        shells_.push_back({renderer, nullptr});
}

void Outline::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    if (glm::distance(view.eye.position, object->Position()) > drawDistance * view.detail) return;
    material_->color = color;
    for (auto& [renderer, mesh] : shells_) {
        if (!renderer || !renderer->Running() || !renderer->model.mesh) continue;
        // The copy is made once, so a later edit of the model's mesh does not reach it.
        if (!mesh) mesh = std::make_shared<Mesh>(Welded(renderer->model.mesh->Read()));
        items.push_back({.mesh = &mesh,
                         .materials = {&material_, 1},
                         .matrix = renderer->object->WorldMatrix(),
                         .bounds = renderer->WorldBounds(),
                         .outlineWidth = width});
    }
}
