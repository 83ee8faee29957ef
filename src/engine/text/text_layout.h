#pragma once

#include "engine/text/fonts.h"

// Row by row from the top.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// (0, 0) for the lower left, (1, 1) for the upper right.
constexpr Vec2 PointOf(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) * 0.5f, 1 - static_cast<float>(row) * 0.5f};
}

// A text, shaped and broken into lines. Lengths are fractions of the font's size.
// Rich text knows <b>, <color=green> or <color=#rrggbb>, their closing tags, and <icon=wrench>.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.25f;

    struct Glyph : ShapedGlyph {
        std::optional<Color> color;
    };

    struct Line {
        std::size_t first, end;
        float width;
    };

    void SetText(std::string_view text, bool bold, bool rich);
    // Between words where that can be done. Returns the size of the whole.
    Vec2 Wrap(float maxWidth);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Line>& Lines() const { return lines_; }
    // Whether the last Wrap had to break a word.
    bool BrokeAWord() const { return brokeAWord_; }

private:
    struct Style {
        int bold;
        std::vector<Color> colors;
    };

    void Append(std::string_view text, const Style& style);
    bool ApplyTag(std::string_view tag, Style& style);
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Glyph> glyphs_;
    std::vector<ShapedGlyph> shaped_;
    std::vector<Line> lines_;
    bool brokeAWord_ = false;
};
