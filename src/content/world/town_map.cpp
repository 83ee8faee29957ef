/*
 * Paints the town map in layers, where later fills cover earlier ones: land, water, pavements,
 * roads, then the boxes of colliders. World x and z become the pixel's column and row.
 */
#include "content/world/town_map.h"

#include "content/world/road_plan.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {

using namespace Palette;
using namespace RoadPlan;

constexpr int kPixels = 512;
constexpr float kLowestShown = 1, kLowestRoof = 2.5f, kSmallestShown = 2; // m

void Fill(Bitmap& map, Vec2 from, Vec2 to, Color color) {
    const auto pixel = [](Vec2 point) {
        // The origin falls on pixel 256. The far edge, 210 m out, would give 512 and is clamped to
        // 511, so areas reaching beyond the map are cut off at its border.
        return glm::clamp(Int2((point / kTownMapSpan + 0.5f) * float(kPixels)), 0, kPixels - 1);
    };
    const Int2 low = pixel(from), high = pixel(to);
    for (int y = low.y; y <= high.y; ++y)
        std::fill(&map.At(low.x, y), &map.At(high.x, y) + 1, ToPixel(color));
}

void DrawRoads(Bitmap& map, float width, Color color) {
    const float end = kCentreLines.back() + width / 2;
    for (const float line : kCentreLines) {
        Fill(map, {line - width / 2, -end}, {line + width / 2, end}, color);
        Fill(map, {-end, line - width / 2}, {end, line + width / 2}, color);
    }
}

} // namespace

TexturePtr DrawTownMap(Object& town) {
    Bitmap map(Int2(kPixels), ToPixel(kTownMapBorder));
    Fill(map, Vec2(-kTownEdge), Vec2(kTownEdge), kSage);
    Fill(map, Vec2(-kTownMapSpan), {kTownMapSpan, kShore}, kWater);
    // The wider pass goes first, so that its rim stays visible as pavement beside the asphalt.
    DrawRoads(map, kRoadWidth + 2 * kPavementWidth, kChalk);
    DrawRoads(map, kRoadWidth, kAsphalt);

    for (const Ref<Collider>& collider : town.GetAllInChildren<Collider>(Search::AlsoInactive)) {
        const Bounds box = collider->WorldBounds();
        const float length = std::max(box.Size().x, box.Size().z);
        if (collider->IsTrigger() || collider->object->GetInParents<RigidBody>()) continue;
        // Drops what is low, small or longer than a block, which would otherwise cover the roads.
        // A box that passes is brick if its top is above 2.5 m, else stone.
        if (box.max.y < kLowestShown || length < kSmallestShown || length > kBlockPitch) continue;
        Fill(map, {box.min.x, box.min.z}, {box.max.x, box.max.z}, box.max.y > kLowestRoof ? kBrick : kStone);
    }
    return std::make_shared<Texture>(std::move(map));
}
