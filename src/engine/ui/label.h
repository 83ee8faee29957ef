#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

class SharedTextSize;

// A text in its rectangle. See TextLayout for the tags of rich text.
class Label final : public Graphic {
public:
    explicit Label(std::string_view text = {}, float fontSize = 24) : size(fontSize), text_(text) {
        catchesPointer = false;
    }

    float size;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool rich = true;
    bool wraps = true;
    // Above 0, the text shrinks as far as this size rather than overflow.
    float smallestSize = 0;
    // Drawn behind the text, moved this far along each diagonal, so it reads on any background. None while
    // clear.
    Color outline = kClear;
    float outlineWidth = 1;
    // Those that share one are drawn at one size: the largest at which each of them fits.
    Ref<SharedTextSize> sharedSize;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // Whether it is larger than its rectangle, as that was last arranged.
    bool Overflows();
    // What it is drawn at, as it was last arranged.
    float ShownSize();

    Vec2 Preferred(float width) override;

private:
    void Paint(Painter& painter) override;
    Vec2 Measure(float width, float fontSize);
    bool Fits(float fontSize);
    float OwnFittingSize();
    float FittingSize();

    std::string text_;
    TextLayout layout_;
    std::optional<std::pair<bool, bool>> shapedAs_; // bold, rich
};

// Labels that are seen side by side, such as the captions of a row of buttons, which would look untidy at
// several sizes. Each label names this in its `sharedSize`.
class SharedTextSize final : public Component {
public:
    void Add(Ref<Label> label);

private:
    friend class Label;
    std::vector<Ref<Label>> labels_;
};
