#pragma once

#include "engine/text/fonts.h"

// Packs glyphs into textures, row by row, starting a new one when the last is full.
class GlyphAtlas {
public:
    static constexpr int kLargestGlyph = 400; // pixels of font size

    explicit GlyphAtlas(bool mipmaps) : mipmaps_(mipmaps), gap_(mipmaps ? 6 : 2) {}

    // `coverage` goes from the top row down. `corner` is its lower left, from the pen.
    GlyphImage Add(const std::uint8_t* coverage, int pitch, Int2 size, Vec2 corner) {
        if (size.x + 2 * gap_ > kSide || size.y + 2 * gap_ > kSide) return {};
        if (pen_.x + size.x + gap_ > kSide) pen_ = {gap_, rowTop_ + gap_};
        if (!page_ || pen_.y + size.y + gap_ > kSide) StartPage();

        Bitmap& bitmap = page_->Edit();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                bitmap.At(pen_.x + x, pen_.y + y).a = coverage[(size.y - 1 - y) * pitch + x];
        }
        // With a clear border, so that its edges are filtered like its inside.
        const Rect place{Vec2(pen_) - 1.f, Vec2(pen_ + size) + 1.f};
        rowTop_ = std::max(rowTop_, pen_.y + size.y);
        pen_.x += size.x + gap_;
        return {page_,
                {place.min / float(kSide), place.max / float(kSide)},
                {corner - 1.f, corner + Vec2(size) + 1.f}};
    }

private:
    static constexpr int kSide = 1024;

    void StartPage() {
        page_ = std::make_shared<Texture>(Bitmap({kSide, kSide}, {255, 255, 255, 0}));
        page_->mipmaps = mipmaps_;
        pen_ = Int2(gap_);
        rowTop_ = 0;
    }

    bool mipmaps_;
    int gap_;
    TexturePtr page_;
    Int2 pen_;
    int rowTop_ = 0;
};
