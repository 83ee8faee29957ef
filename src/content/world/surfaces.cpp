/*
 * Paints a small grey texture for each kind of ground from a pattern function and pairs it with a
 * color and a repeat length. Grain gives repeatable noise per cell, Mottle blends it into patches
 * and Tiles cuts it into pieces with joints; the recipes add these up, and Paint turns the sum
 * into brightness.
 */
#include "content/world/surfaces.h"

#include "content/models/palette.h"
#include "engine/core/random.h"

namespace {

constexpr int kSize = 256; // pixels

// From -1 to 1, and always the same for one cell.
float Grain(Int2 cell) {
    return RandomGenerator(std::uint64_t(cell.x) * 7919 + std::uint64_t(cell.y) * 104729).Between(-1, 1);
}

// Soft patches about `span` pixels wide, which meet across the texture's edges.
float Mottle(Int2 pixel, int span) {
    const Int2 cell = pixel / span;
    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), Vec2(pixel % span) / float(span));
    // The remainder joins the last cell to the first, so `span` must divide kSize. With a span of
    // 64, pixel 250 lies in cell 3 and blends towards cell 4 % 4 = 0.
    const auto at = [&](int x, int y) { return Grain((cell + Int2(x, y)) % (kSize / span)); };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

// Pieces of slightly different shades with joints between them; each row is shifted by `bond`.
float Tiles(Int2 pixel, Int2 tile, int bond, float variety, float joint) {
    pixel.x = (pixel.x + pixel.y / tile.y * bond) % kSize;
    const bool inJoint = pixel.x % tile.x == 0 || pixel.y % tile.y == 0;
    return inJoint ? -joint : variety * Grain(pixel / tile);
}

struct Recipe {
    const char* name;
    Color color;
    float repeat;
    float (*pattern)(Int2 pixel);
};

// Must keep the order of Surface, whose value is the index in SurfaceLook::Of: Grass is 3, the
// fourth recipe.
constexpr Recipe kRecipes[] = {
    {"Asphalt", Palette::kAsphalt, 8, [](Int2 p) { return 0.035f * Grain(p) + 0.02f * Mottle(p, 64); }},
    {"Paving", Palette::kPaving, 3,
     [](Int2 p) { return Tiles(p, {64, 64}, 32, 0.03f, 0.2f) + 0.012f * Grain(p); }},
    {"Concrete", Palette::kConcrete, 4,
     [](Int2 p) { return Tiles(p, {kSize, kSize}, 0, 0, 0.17f) + 0.012f * (Mottle(p, 32) + Grain(p)); }},
    {"Grass", Palette::kGrass, 14,
     [](Int2 p) { return 0.035f * (Mottle(p, 64) + Grain(p)) + 0.025f * Mottle(p, 8); }},
    {"Gravel", Palette::kSand, 5, [](Int2 p) { return 0.05f * Grain(p) + 0.02f * Mottle(p, 32) - 0.05f; }},
    {"Wood", Palette::kWood, 2.6f,
     [](Int2 p) { return Tiles(p, {128, 16}, 48, 0.05f, 0.2f) + 0.015f * Grain({p.x / 32, p.y}); }},
};

TexturePtr Paint(const Recipe& recipe) {
    // Leaves room for the patterns to brighten. Grass goes furthest, by 2 * 0.035 + 0.025 = 0.095,
    // which gives 0.995 and stays below 1.
    constexpr float kMiddleGrey = 0.9f;
    Bitmap bitmap({kSize, kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            bitmap.At(x, y) = ToPixel(kWhite.Shaded(kMiddleGrey + recipe.pattern({x, y})));
    }
    const auto texture = std::make_shared<Texture>(std::move(bitmap));
    texture->repeats = texture->mipmaps = true;
    return texture;
}

struct Looks {
    Looks() {
        for (const Recipe& recipe : kRecipes)
            all.push_back(
                {MakeMaterial({.name = recipe.name, .texture = Paint(recipe)}), recipe.color, recipe.repeat});
    }

    std::vector<SurfaceLook> all;
};

} // namespace

const SurfaceLook& SurfaceLook::Of(Surface surface) { return Global<Looks>().all[std::size_t(surface)]; }
