/*
 * Shapes, measures and paints a text. Measuring and painting share one layout, and the last call
 * to wrap it decides its lines. Paint() therefore asks for the fitting size first, which leaves
 * the layout wrapped for that size, and then draws the outline's copies and the text from it.
 */
#include "engine/ui/label.h"

#include "engine/text/glyph_atlas.h"
#include "engine/ui/painter.h"

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    shapedAs_.reset();
}

Vec2 Label::Measure(float width, float fontSize) {
    // Shapes again only after a change of text, `bold` or `rich`; a new width or size costs just a
    // wrap.
    if (std::exchange(shapedAs_, std::pair(bold, rich)) != std::pair(bold, rich))
        layout_.SetText(text_, bold, rich);
    // The layout works in multiples of the font size: a width of 240 at size 24 wraps at 10, and
    // the result is scaled back.
    return layout_.Wrap(wraps ? width / fontSize : std::numeric_limits<float>::infinity()) * fontSize;
}

Vec2 Label::Preferred(float width) { return Measure(width, size); }

bool Label::Fits(float fontSize) {
    const Vec2 room = Box().Local().Size() + 0.5f;
    const Vec2 needed = Measure(room.x, fontSize);
    return needed.x <= room.x && needed.y <= room.y && !layout_.BrokeAWord();
}

float Label::OwnFittingSize() {
    float fontSize = size;
    // Fits() comes first in the condition, so the layout is wrapped even for the last size tried.
    // From 24 the steps are 22, 20, 18, down to the smallest size.
    while (!Fits(fontSize) && smallestSize > 0 && fontSize > smallestSize)
        fontSize = std::max(std::floor(fontSize * 0.92f), smallestSize);
    return fontSize;
}

// Leaves the layout wrapped for the size that it gives.
float Label::FittingSize() {
    const float own = OwnFittingSize();
    if (!sharedSize) return own;
    float fontSize = own;
    for (const Ref<Label>& other : sharedSize->labels_) {
        // Asks for the other's own size, because its FittingSize() would ask this label in turn,
        // without end.
        if (other && other.Get() != this && other->Running() && !other->Text().empty())
            fontSize = std::min(fontSize, other->OwnFittingSize());
    }
    // The layout is still wrapped for its own size, so it is wrapped again for the smaller one.
    if (fontSize != own) Fits(fontSize);
    return fontSize;
}

bool Label::Overflows() { return !Fits(FittingSize()); }

float Label::ShownSize() { return FittingSize(); }

void SharedTextSize::Add(Ref<Label> label) {
    // Both sides are needed: the label finds the group by this, and the group's list finds its
    // neighbours.
    label->sharedSize = Ref<SharedTextSize>(this);
    labels_.push_back(label);
}

void Label::Paint(Painter& painter) {
    constexpr float kBaseline = 0.985f; // below the top of a line, so that capitals stand in its middle
    const Color shown = color * tint;
    if (text_.empty() || shown.a <= 0) return;

    const float fontSize = FittingSize();
    const int pixelSize =
        std::clamp(RoundToInt(fontSize * painter.CanvasScale()), 1, GlyphAtlas::kLargestGlyph);
    // Past the largest glyph size, the images are stretched to make up the difference.
    const float unitsPerPixel = pixelSize < GlyphAtlas::kLargestGlyph
                                    ? 1 / painter.CanvasScale()
                                    : fontSize / static_cast<float>(pixelSize);
    const Rect& room = Box().Local();
    const Vec2 align = PointOf(alignment);
    const float lineHeight = TextLayout::kLineHeight * fontSize,
                height = lineHeight * static_cast<float>(layout_.Lines().size());

    // The outline's copies first, then the text over them.
    const auto draw = [&](Vec2 shift, std::optional<Color> only) {
        Vec2 pen(0, room.min.y + (room.Size().y - height) * align.y + height - kBaseline * fontSize);
        for (const TextLayout::Line& line : layout_.Lines()) {
            pen.x = room.min.x + (room.Size().x - line.width * fontSize) * align.x;
            for (const TextLayout::Glyph& glyph :
                 std::span(layout_.Glyphs()).subspan(line.first, line.end - line.first)) {
                const GlyphImage& image = Global<Fonts>().Image(glyph, pixelSize, painter.InWorld());
                // Only the drawn point is snapped. The pen keeps its exact place, so rounding does
                // not add up along a line, and the shift comes afterwards to keep the outline's
                // distance even.
                const Vec2 at = painter.Snapped(pen + glyph.offset * fontSize) + shift;
                const Color tone = only ? *only : glyph.color ? glyph.color->WithAlpha(shown.a) : shown;
                if (image.atlas) {
                    painter.Quad(image.atlas,
                                 {at + image.box.min * unitsPerPixel, at + image.box.max * unitsPerPixel},
                                 image.uv, tone);
                }
                pen.x += glyph.advance * fontSize;
            }
            pen.y -= lineHeight;
        }
    };
    if (outline.a > 0) {
        // The outline fades with the text: half of each gives a quarter.
        const Color behind = outline.WithAlpha(outline.a * shown.a);
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
            draw(corner * outlineWidth, behind);
    }
    draw({}, std::nullopt);
}
