#pragma once

#include "engine/graphics/flat_draw_list.h"
#include "engine/ui/ui_rect.h"

// Adds one rectangle's triangles to a draw list. It takes them in the rectangle's own space.
class Painter {
public:
    struct Corner {
        Vec2 position, uv;
    };

    Painter(FlatDrawList& list, const UiRect& rect, const Rect& clip, float alpha, float canvasScale,
            bool inWorld)
        : list_(list),
          toScreen_(rect.toScreen_),
          clip_(clip),
          alpha_(alpha),
          canvasScale_(canvasScale),
          inWorld_(inWorld) {}

    // Pixels to a unit of the canvas, whatever the objects' own scales.
    float CanvasScale() const { return canvasScale_; }
    bool InWorld() const { return inWorld_; }
    // The nearest point that lies on a whole pixel.
    Vec2 Snapped(Vec2 point) const {
        const Vec2 onScreen = toScreen_ * Vec3(point, 1);
        return point + (glm::round(onScreen) - onScreen) / canvasScale_;
    }

    void Quad(const TexturePtr& texture, const Rect& place, const Rect& uv, Color color) {
        if (place.Empty()) return;
        const Corner corners[] = {{place.min, uv.min},
                                  {{place.min.x, place.max.y}, {uv.min.x, uv.max.y}},
                                  {place.max, uv.max},
                                  {{place.max.x, place.min.y}, {uv.max.x, uv.min.y}}};
        Fan(texture, corners, color);
    }

    // Triangles that all share the first corner.
    void Fan(const TexturePtr& texture, std::span<const Corner> corners, Color color) {
        const auto first = static_cast<std::uint32_t>(list_.corners.size());
        const Pixel pixel = ToPixel(color.WithAlpha(color.a * alpha_));
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Corner& corner : corners) {
            const Vec2 onScreen = toScreen_ * Vec3(corner.position, 1);
            list_.corners.push_back({onScreen, corner.uv, pixel});
            bounds = {glm::min(bounds.min, onScreen), glm::max(bounds.max, onScreen)};
        }
        const auto batch = static_cast<std::uint32_t>(BatchFor(texture, bounds));
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
            list_.batchOfTriangle.push_back(batch);
            list_.batches[batch].indexCount += 3;
        }
    }

private:
    static constexpr std::size_t kLookBack = 16; // batches

    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    // The latest batch of that texture, so long as nothing drawn after it lies under these triangles: a
    // panel's icons and texts then take one draw call each, and what overlaps is still drawn in order.
    std::size_t BatchFor(const TexturePtr& texture, const Rect& bounds) {
        auto& batches = list_.batches;
        for (std::size_t i = batches.size(), seen = 0; i-- > 0 && seen < kLookBack; ++seen) {
            FlatDrawList::Batch& batch = batches[i];
            if (batch.texture == texture && batch.clip == clip_) {
                batch.bounds = {glm::min(batch.bounds.min, bounds.min),
                                glm::max(batch.bounds.max, bounds.max)};
                return i;
            }
            if (Overlap(batch.bounds, bounds)) break;
        }
        batches.push_back({texture, clip_, 0, bounds});
        return batches.size() - 1;
    }

    FlatDrawList& list_;
    glm::mat3 toScreen_;
    Rect clip_;
    float alpha_, canvasScale_;
    bool inWorld_;
};
