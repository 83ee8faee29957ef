/*
 * Makes a square lawn worn bare around its middle. Wear is the one source for both the colours of
 * the mesh and the layer weights of the terrain component, so what is seen and what is recorded as
 * ground agree. The site must not be turned, as the texture and the terrain area are worked out
 * along the world's axes.
 */
#include "content/models/palette.h"
#include "content/models/shaper.h"
#include "content/world/places.h"
#include "game/player/controller/sound/surface_manager.h"

namespace {

constexpr int kCells = 18;             // along a side, of a metre each
constexpr float kLift = -0.01f;        // between the grass and what is paved
constexpr float kTroddenRadius = 6.3f; // m

// From 0 for grass to 1 for bare ground: all round the bandstand, with a ragged edge.
float Wear(Vec2 fromMiddle) {
    // Five waves move the edge between 5.8 and 6.8. A whole number of waves leaves no seam where
    // atan2 jumps from one end of its range to the other.
    const float edge = kTroddenRadius + 0.5f * std::sin(5 * std::atan2(fromMiddle.y, fromMiddle.x));
    return InverseLerp(edge + 0.8f, edge - 0.8f, glm::length(fromMiddle));
}

// Counts along x first, then z: cell 20 is column 2 of row 1, with its corner at (-7, -8).
Vec2 CellCorner(int cell) { return Vec2(cell % kCells, cell / kCells) - kCells / 2.f; }

Model LawnModel(Vec3 middle) {
    const SurfaceLook& grass = SurfaceLook::Of(Surface::Grass);
    ModelDraft draft;
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        std::vector<Shaper::Corner> corners;
        for (const Vec2 step : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 at = CellCorner(cell) + step;
            // Neighbouring cells work out the same colour for a shared corner, so the blend shows
            // no joins.
            corners.push_back({{at.x, 0, at.y}, Lerp(grass.color, Palette::kSand, Wear(at))});
        }
        Shaper(draft).With(grass.material).Face(corners);
    }
    draft.Unwrap([&](const Vertex& vertex) {
        // Uses the place in the world, not in the mesh, so the pattern does not depend on where
        // the lawn's edges fall.
        return Vec2(middle.x + vertex.position.x, middle.z + vertex.position.z) / grass.repeat;
    });
    return draft.Finish();
}

} // namespace

void BuildTroddenLawn(const Site& site) {
    const Ref<Object> lawn = site.Anchor("TroddenLawn", kUp * kLift);
    const Vec3 middle = lawn->Position();
    // One unit thick and lowered by half, so its top is level with the lawn.
    lawn->Add<BoxCollider>(Vec3(kCells, 1, kCells), kUp * -0.5f);
    const auto renderer = lawn->Add<MeshRenderer>(LawnModel(middle));
    renderer->castsShadow = false;
    renderer->drawDistance = 70;

    auto& terrain = *lawn->Add<Trekline::TerrainLayers>();
    terrain.area = {Vec2(middle.x, middle.z) - kCells / 2.f, Vec2(middle.x, middle.z) + kCells / 2.f};
    terrain.cells = Int2(kCells);
    terrain.layers = {{"Grass"}, {"Gravel"}};
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        // Sampled at the middle of the cell, while the mesh samples its corners.
        const float wear = Wear(CellCorner(cell) + 0.5f);
        terrain.layers[0].weights.push_back(1 - wear);
        terrain.layers[1].weights.push_back(wear);
    }
}
