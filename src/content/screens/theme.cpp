/*
 * Draws the interface's shapes as sprites at run time, and pairs each button style with its face
 * and ink colours. SpriteOf finds a Recipe by the shape's number and, on first use, has Draw fill
 * a bitmap from it, with Shade working out each pixel from its distance to the rounded outline.
 * The sprites stay in one global ThemeSprites, so later calls for a shape share the same one.
 * kRecipes must keep the order of Theme::Shape, as the number is the only link between the two.
 */
#include "content/screens/theme.h"

namespace {

// A square with round corners. Lengths are units.
struct Recipe {
    float radius;
    float shadow = 0; // how far it reaches
    float lip = 0;
    float stroke = 0; // Above 0, only an edge this wide is drawn.
    bool sliced = true;
    bool scalesDown = false; // It is mostly shown far smaller than it is made.
};

// By Theme::Shape.
constexpr Recipe kRecipes[] = {
    {.radius = 22, .shadow = 18},
    {.radius = 14, .shadow = 6, .lip = 4},
    {.radius = 14},
    {.radius = 14, .stroke = 3},
    {.radius = 40, .scalesDown = true},
    {.radius = 64, .sliced = false, .scalesDown = true},
    {.radius = 64, .stroke = 7, .sliced = false, .scalesDown = true},
};

constexpr float kPixelsPerUnit = 2;
constexpr float kShadowDepth = 0.4f, kLipShade = 0.74f;

// The point is measured from the middle of the sprite, with y upwards. Straight is half the length
// of the flat part of each side, so what lies beyond it is measured as from a corner's centre.
Color Shade(const Recipe& recipe, Vec2 point, float straight) {
    const auto outside = [&](float raised) {
        return glm::length(glm::max(glm::abs(point - Vec2(0, raised)) - straight, 0.f)) - recipe.radius;
    };
    // The edge is smoothed over one pixel: at 2 pixels per unit, coverage falls from 1 at 0.25
    // units inside to 0 at 0.25 outside.
    const auto coverage = [](float distance) { return Clamp01(0.5f - distance * kPixelsPerUnit); };

    const float body = coverage(outside(0)) - (recipe.stroke > 0 ? coverage(outside(0) + recipe.stroke) : 0);
    // The lip is the strip that the body covers but its copy raised by the lip does not.
    const float light = recipe.lip > 0 && point.y < 0 ? Lerp(kLipShade, 1, coverage(outside(recipe.lip))) : 1;
    if (recipe.shadow == 0) return {light, light, light, body};

    const float drop = recipe.shadow / 4;
    // The shadow is lowered by a quarter of its reach and fades out that much sooner, so below the
    // body it ends exactly at its reach, where Draw's clear edge ends too.
    const float nearness = InverseLerp(recipe.shadow - drop, -drop, outside(-drop));
    const float alpha = body + (1 - body) * kShadowDepth * nearness * nearness;
    // The body lies over a black shadow, and the colour is stored undimmed by alpha, hence the
    // division.
    const float grey = alpha > 0 ? light * body / alpha : 0;
    return {grey, grey, grey, alpha};
}

SpritePtr Draw(const Recipe& recipe) {
    // The straight part is long enough for what is shifted to be level where the sprite is sliced.
    const float straight = recipe.sliced ? 1 + recipe.lip + recipe.shadow / 4 : 0;
    const float clear = recipe.sliced ? recipe.shadow : 1;
    // Doubling a rounded half keeps the side even. For the panel, 5.5 + 22 + 18 units are 91
    // pixels, so the side is 182.
    const int side = 2 * RoundToInt((straight + recipe.radius + clear) * kPixelsPerUnit);
    Bitmap bitmap({side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f - static_cast<float>(side) / 2) / kPixelsPerUnit;
            bitmap.At(x, y) = ToPixel(Shade(recipe, point, straight));
        }
    }
    const auto texture = std::make_shared<Texture>(std::move(bitmap));
    texture->mipmaps = recipe.scalesDown;
    // All but the two middle pixels belong to the borders, so only those two stretch: the panel's
    // border is 90 of 182.
    const float border = recipe.sliced ? static_cast<float>(side) / 2 - 1 : 0;
    return std::make_shared<Sprite>(
        Sprite{texture, border, kPixelsPerUnit, recipe.shadow, recipe.stroke == 0});
}

struct ThemeSprites {
    std::array<SpritePtr, std::size(kRecipes)> byShape;
};

} // namespace

Theme::Colors Theme::ColorsOf(Style style) {
    switch (style) {
        case Style::Plain: return {Palette::kPlainButton, Palette::kText};
        case Style::Primary: return {Palette::kSafetyYellow, Palette::kDarkText};
        case Style::Money: return {Palette::kMoneyButton, Palette::kText};
        case Style::Ad: return {Palette::kAdBlue, Palette::kText};
        case Style::Danger: return {Palette::kDangerRed, Palette::kText};
        case Style::Glass: break;
    }
    return {Palette::kGlassPanel, Palette::kText};
}

const SpritePtr& Theme::SpriteOf(Shape shape) {
    const auto index = static_cast<std::size_t>(shape);
    SpritePtr& sprite = Global<ThemeSprites>().byShape[index];
    if (!sprite) sprite = Draw(kRecipes[index]);
    return sprite;
}
