/*
 * Works out which texels a section's triangles cover, and where in the mesh's space each lies. The
 * constructor draws the triangles into two grids of the texture's full size, one of positions and
 * one of covered marks, widens the patches by Bleed, then packs the covered texels into a list and
 * a bounding box. Of keeps each finished map under its mesh, section and side, so later callers
 * share it.
 */
#include "kits/paint/texel_map.h"

#include <map>

#include "engine/core/globals.h"

namespace {

// Texels next to a patch take the place of their neighbour inside it, so that filtering at a seam picks up
// the paint and not what was there before.
constexpr int kBleed = 2; // texels

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line a to b
// the point lies.
float Edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

void Bleed(int side, std::vector<Vec3>& at, std::vector<bool>& covered) {
    for (int pass = 0; pass < kBleed; ++pass) {
        // New marks go into a copy, so that a pass grows a patch by one texel. Marked in place, a
        // texel just filled would pass its position on along the row in the same pass.
        std::vector<bool> grown = covered;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const std::size_t i = std::size_t(y) * side + x;
                if (covered[i]) continue;
                for (const Int2& step : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
                    const int nx = x + step.x, ny = y + step.y;
                    if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
                    const std::size_t n = std::size_t(ny) * side + nx;
                    if (!covered[n]) continue;
                    // With its neighbour's position, it takes the same paint in every stroke.
                    at[i] = at[n];
                    grown[i] = true;
                    break;
                }
            }
        }
        covered = std::move(grown);
    }
}

} // namespace

TexelMap::TexelMap(const Geometry& geometry, std::size_t section, int side) : side_(side) {
    std::vector<Vec3> at(std::size_t(side) * side);
    std::vector<bool> covered(at.size(), false);
    if (section < geometry.sections.size()) {
        const Geometry::Section& triangles = geometry.sections[section];
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vertex *a = &geometry.vertices[triangles[i]], *b = &geometry.vertices[triangles[i + 1]],
                         *c = &geometry.vertices[triangles[i + 2]];
            Rasterise({a->position, b->position, c->position}, {a->uv, b->uv, c->uv}, at, covered);
        }
    }
    Bleed(side, at, covered);
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (!covered[i]) continue;
        texels_.push_back({at[i], static_cast<std::uint32_t>(i)});
        box_.Add(at[i]);
    }
}

void TexelMap::Rasterise(const Vec3 (&corner)[3], const Vec2 (&uv)[3], std::vector<Vec3>& at,
                         std::vector<bool>& covered) const {
    const Vec2 p[3] = {uv[0] * float(side_), uv[1] * float(side_), uv[2] * float(side_)};
    const float area = Edge(p[0], p[1], p[2]);
    // A triangle without area in the texture covers no texel, and would divide by zero below.
    if (std::abs(area) < 1e-9f) return;
    // The range is cut to the texture: parts with coordinates outside 0 to 1 are dropped, not
    // wrapped round.
    const Vec2 low = glm::max(glm::floor(glm::min(glm::min(p[0], p[1]), p[2])), Vec2(0));
    const Vec2 high = glm::min(glm::ceil(glm::max(glm::max(p[0], p[1]), p[2])), Vec2(float(side_ - 1)));
    for (int y = int(low.y); y <= int(high.y); ++y) {
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const Vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
            // Weights of the corners. Division by the signed area makes them positive inside for
            // either winding. With p at (0,0), (4,0), (0,4) the area is 16, and the centre
            // (0.5,0.5) gives u = 12/16 = 0.75, v = 2/16 = 0.125 and w = 0.125.
            const float u = Edge(p[1], p[2], centre) / area, v = Edge(p[2], p[0], centre) / area;
            const float w = 1 - u - v;
            if (u < 0 || v < 0 || w < 0) continue;
            const std::size_t i = std::size_t(y) * side_ + x;
            // Where triangles share a texel, the last one drawn sets its place.
            at[i] = corner[0] * u + corner[1] * v + corner[2] * w;
            covered[i] = true;
        }
    }
}

const TexelMap& TexelMap::Of(const MeshPtr& mesh, std::size_t section, int side) {
    struct Kept {
        MeshPtr mesh; // so that the key stays its own
        std::unique_ptr<TexelMap> map;
    };
    auto& maps = Global<std::map<std::tuple<const Mesh*, std::size_t, int>, Kept>>();
    Kept& kept = maps[{mesh.get(), section, side}];
    // The map is built before the entry is filled, so if building throws, the entry stays empty
    // and the next call tries again.
    if (!kept.map) kept = {mesh, std::make_unique<TexelMap>(mesh->Read(), section, side)};
    return *kept.map;
}
