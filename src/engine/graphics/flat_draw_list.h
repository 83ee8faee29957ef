#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/shapes.h"
#include "engine/graphics/texture.h"

// Blended, unlit triangles to be drawn in order: what an interface hands to the renderer.
struct FlatDrawList {
    struct Corner {
        Vec2 position; // pixels from the lower left
        Vec2 uv;
        Pixel color;
    };

    // The next `indexCount` indices, once the list is sealed.
    struct Batch {
        TexturePtr texture; // none for plain colour
        Rect clip;          // pixels
        std::uint32_t indexCount = 0;
        Rect bounds; // pixels, of what it holds
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    // While it is filled, a triangle may join an earlier batch than the last; this says which.
    std::vector<std::uint32_t> batchOfTriangle;

    // Keeps the memory, so that refilling the list does not allocate.
    void Clear() {
        corners.clear();
        indices.clear();
        batches.clear();
        batchOfTriangle.clear();
    }

    // Puts each batch's triangles together, in the order in which they were added to it.
    void Seal();

private:
    std::vector<std::uint32_t> sorted_, starts_;
};
