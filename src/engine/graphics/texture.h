#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/bitmap.h"

// A picture to draw with; (0, 0) is its lower left. It is plain data, so the game runs without a graphics
// context: the renderer makes its own copy when it first draws it, and again after each Edit().
class Texture {
public:
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    const Bitmap& Read() const { return bitmap_; }
    Bitmap& Edit() {
        ++revision_;
        return bitmap_;
    }
    Int2 Size() const { return bitmap_.Size(); }
    std::uint32_t Revision() const { return revision_; }

    bool repeats = false;
    bool mipmaps = false;

private:
    Bitmap bitmap_;
    std::uint32_t revision_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
