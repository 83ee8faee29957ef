#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/shapes.h"
#include "engine/graphics/texture.h"

// One character's picture in an atlas.
struct GlyphImage {
    TexturePtr atlas; // none for a blank
    Rect uv;
    Rect box; // pixels from the pen
};

// A character as a font has shaped it. Lengths are fractions of the font's size.
struct ShapedGlyph {
    int face;
    std::uint32_t index;
    Vec2 offset;
    float advance;
    char32_t character; // the first of those that it stands for
};

// The system's fonts that the game writes with. A character that the main font lacks is taken from the icon
// font, or from whichever installed font has it. There is one: Global<Fonts>(); a missing main or icon font
// is a FatalError.
class Fonts {
public:
    Fonts();
    ~Fonts();

    // Appends to `glyphs`.
    void Shape(std::string_view text, bool bold, std::vector<ShapedGlyph>& glyphs);
    // With `inWorld`, from an atlas that can be seen from afar.
    const GlyphImage& Image(const ShapedGlyph& glyph, int pixelSize, bool inWorld);
    // The character of the icon font that has this name, such as "wrench".
    std::optional<char32_t> Icon(std::string_view name);

private:
    class Library;
    std::unique_ptr<Library> library_;
};
