/*
 * Moves a mesh's vertices where it was struck and darkens them. The first dent sets the shared
 * mesh aside and gives the renderer a copy to edit, so other users of that mesh keep their shape.
 * Later dents add to the copy's offsets, and Repair puts the first mesh back.
 */
#include "kits/vehicle/dentable.h"

namespace {

constexpr float kScuff = 0.3f; // how much darker the deepest dent is

// It depends on the place alone, so a lamp and the panel under it crumple together.
Vec3 Crumple(Vec3 at) {
    return {std::sin(11 * at.y + 7 * at.z), std::sin(13 * at.x + 9 * at.z), std::sin(12 * at.x + 8 * at.y)};
}

} // namespace

void Dentable::Dent(Vec3 point, Vec3 push, float radius) {
    const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
    if (!renderer || !renderer->model.mesh) return;
    if (glm::distance(renderer->WorldBounds().ClosestPoint(point), point) >= radius) return;
    MeshPtr& mesh = renderer->model.mesh;
    if (!pristine_) pristine_ = std::exchange(mesh, std::make_shared<Mesh>(mesh->Read()));

    // Subtracting two local points leaves the push alone, without the object's position.
    const Vec3 centre = object->PointToLocal(point), inward = object->PointToLocal(point + push) - centre;
    std::vector<Vertex>& vertices = mesh->Edit().vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& whole = pristine_->Read().vertices[i];
        const float share = SmoothStep(1, 0, glm::distance(whole.position, centre) / radius);
        if (share == 0) continue;
        const Vec3 crumple = Crumple(whole.position);
        const Vec3 added = (inward + crumple * (0.22f * glm::length(inward))) * share;
        // The clamp is on the whole offset from the undented place: a vertex 0.15 m in, pushed 0.1
        // m further the same way, stops at 0.2.
        const Vec3 moved = ClampLength(vertices[i].position - whole.position + added, kDeepest);
        const float harm = glm::length(moved) / kDeepest;
        vertices[i] = {whole.position + moved, Normalized(whole.normal + crumple * (0.55f * std::sqrt(harm))),
                       whole.uv, ToPixel(ToColor(whole.color).Shaded(1 - kScuff * harm))};
    }
}

void Dentable::Repair() {
    if (pristine_) object->Get<MeshRenderer>()->model.mesh = std::exchange(pristine_, nullptr);
}
