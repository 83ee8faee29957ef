#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/graphic.h"

// A picture for an Image.
struct Sprite {
    TexturePtr texture;
    // Above 0, it is sliced: a frame this many pixels wide keeps its shape, and the middle stretches.
    float border = 0;
    float pixelsPerUnit = 1;
    float overhang = 0; // units by which it reaches beyond its rectangle, as a shadow does
    bool plainMiddle =
        false; // The middle is opaque white, so it is drawn without the texture, which is faster.
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Fills its rectangle with a sprite, or with plain colour.
class Image final : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Color plain, SpritePtr picture = nullptr) : sprite(std::move(picture)) { color = plain; }

    SpritePtr sprite;
    bool keepAspect = false;
    Fill fill = Fill::None; // from the left, from the bottom, or clockwise from the top

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

private:
    void Paint(Painter& painter) override;
    Rect Place() const;
    void PaintSliced(Painter& painter, const Rect& place, Color shown) const;
    void PaintRadial(Painter& painter, const Rect& place, Color shown) const;

    float fillAmount_ = 1;
};
