/*
 * Finds a name for the ground, from the heaviest painted layer on terrain or from the material
 * that a ray hits elsewhere, and looks that name up in the registered lists to get a surface
 * index.
 */
#include "game/player/controller/sound/surface_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/controller/game_utils.h"

namespace Trekline {
namespace {

constexpr float kRayLift = 0.01f;

std::string_view MaterialNameAlong(const Ray& ray) {
    const auto hit = Physics::Raycast(ray);
    const auto renderer = hit ? hit->collider->object->Get<MeshRenderer>() : nullptr;
    if (!renderer) return {};
    const std::vector<MaterialPtr>& materials = renderer->model.materials;
    // A negative section counts as the first material.
    const int section = std::max(hit->section, 0);
    return section < std::ssize(materials) && materials[section] ? std::string_view(materials[section]->name)
                                                                 : std::string_view();
}

} // namespace

std::string_view TerrainLayers::NameAt(Vec3 point) const {
    if (layers.empty()) return {};
    // Scales x and z to a cell: with 10 cells over 100 m from 0, x = 25 falls in cell 2. A point
    // on the far edge would give 10, one past the end, and is clamped to 9, as are points outside
    // the area to their nearest cell.
    const Int2 cell =
        glm::clamp(Int2((Vec2(point.x, point.z) - area.min) / area.Size() * Vec2(cells)), Int2(0), cells - 1);
    return std::ranges::max_element(
               layers, {}, [&](const Layer& layer) { return layer.weights.at(cell.y * cells.x + cell.x); })
        ->name;
}

void SurfaceManager::OnInit() {
    if (instance()) object->Destroy();
    else instance() = this;
}

int SurfaceManager::GetSurfaceIndex(Ray ray, Ref<Collider> collider, Vec3 worldPos) const {
    // A zero direction stands for no ray given. The replacement starts slightly above the point so
    // that it meets the surface from outside.
    if (GameUtils::IsZero(ray.direction)) ray = {worldPos + kUp * kRayLift, -kUp};
    const auto terrain = collider ? collider->object->Get<TerrainLayers>() : nullptr;
    const std::string_view name = terrain ? terrain->NameAt(worldPos) : MaterialNameAlong(ray);
    // The first entry that lists the name wins, so order matters if a name is registered twice.
    for (const auto& [surfaceIndex, textures] : registeredTextures) {
        if (std::ranges::find(textures, name) != textures.end()) return surfaceIndex;
    }
    return -1;
}

} // namespace Trekline
