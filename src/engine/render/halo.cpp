/*
 * Draws a glow as one flat disc, built on first use and then turned with the eye and scaled anew
 * at each collection.
 */
#include "engine/render/halo.h"

namespace {

// One metre across, and clear at its rim.
Geometry Disc() {
    constexpr std::uint32_t kSides = 16;
    Geometry disc{.vertices = {Vertex()}, .sections = {{}}};
    for (std::uint32_t side = 0; side < kSides; ++side) {
        const Vec3 rim = AngleAxis(360.f * side / kSides, kForward) * kUp / 2.f;
        disc.vertices.push_back({.position = rim, .color = {.a = 0}});
        // A fan around vertex 0; the modulo closes it, so side 15 joins vertices 16 and 1.
        disc.sections[0].insert(disc.sections[0].end(), {0, side + 1, (side + 1) % kSides + 1});
    }
    return disc;
}

} // namespace

void Halo::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    if (!disc_) disc_ = std::make_shared<Mesh>(Disc());
    material_->color = color;
    // The disc is one metre wide, so the scale is the width.
    const Mat4 matrix = ComposeMatrix(object->Position(), view.eye.rotation, Vec3(intensity));
    items.push_back({&disc_, {&material_, 1}, matrix, disc_->LocalBounds().Transformed(matrix)});
}
