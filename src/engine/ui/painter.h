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
        if (list_.batches.empty() || list_.batches.back().texture != texture ||
            list_.batches.back().clip != clip_) {
            list_.batches.push_back({texture, clip_});
        }
        const auto first = static_cast<std::uint32_t>(list_.corners.size());
        const Pixel pixel = ToPixel(color.WithAlpha(color.a * alpha_));
        for (const Corner& corner : corners)
            list_.corners.push_back({toScreen_ * Vec3(corner.position, 1), corner.uv, pixel});
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
            list_.batches.back().indexCount += 3;
        }
    }

private:
    FlatDrawList& list_;
    glm::mat3 toScreen_;
    Rect clip_;
    float alpha_, canvasScale_;
    bool inWorld_;
};
