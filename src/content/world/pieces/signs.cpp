/*
 * Puts boards up and letters them with text on a canvas that stands in the world. Signboard,
 * Signpost and Billboard shape the boards, and their lettering ends in Letter, which lays out an
 * icon, a translated word or both. The front is towards -z, so lettering is set slightly before
 * the board, or the board would hide it.
 */
#include "content/world/pieces/signs.h"

#include "content/world/town.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "kits/translation/translated_label.h"

using namespace Palette;

namespace {

constexpr float kCanvasHeight = 100;  // units
constexpr float kLegibleHeights = 70; // the distance from which a sign is drawn, in its own heights

// `from` and `to` are fractions of the canvas width, so labels side by side share it without
// knowing its size.
Ref<Label> AddLabel(Object& canvas, float from, float to, Color color) {
    const Ref<Object> holder = canvas.AddChild("Text");
    UiRect& box = holder->Add<UiRect>()->Stretch();
    box.anchorMin.x = from;
    box.anchorMax.x = to;
    const auto label = holder->Add<Label>();
    label->color = color;
    label->wraps = false;
    label->smallestSize = kCanvasHeight / 5;
    return label;
}

} // namespace

void Letter(const Site& site, Vec3 center, Vec2 size, const Lettering& lettering) {
    const Ref<Object> sign = site.Anchor("Sign", center);
    // Canvases are 100 units high whatever the sign's size, so text sizes can be fixed shares of
    // the height. A sign of 3.9 by 0.9 m has about 433 by 100 units of 0.009 m and is drawn up to
    // 63 m away. size.y must not be 0.
    sign->Add<UiRect>()->size = size * (kCanvasHeight / size.y);
    sign->Add<Canvas>();
    const auto inWorld = sign->Add<WorldCanvas>();
    inWorld->metresPerUnit = size.y / kCanvasHeight;
    inWorld->drawDistance = size.y * kLegibleHeights;

    // The icon's share of the width: none without an icon, all without a word, else a square as
    // high as the sign, which is 0.25 for 4 by 1 m.
    const float split = lettering.icon.empty() ? 0 : lettering.key.empty() ? 1 : size.y / size.x;
    if (!lettering.icon.empty()) {
        const auto icon = AddLabel(*sign, 0, split, lettering.color);
        icon->size = kCanvasHeight * 0.78f;
        icon->SetText(fmt::format("<icon={}>", lettering.icon));
    }
    if (!lettering.key.empty()) {
        const auto word = AddLabel(*sign, split, 1, lettering.color);
        word->size = kCanvasHeight * 0.66f;
        word->bold = true;
        TranslatedLabel::Bind(*word, lettering.key);
    }
}

void Signboard(const Site& site, Vec3 center, Vec2 size, Color board, const Lettering& lettering) {
    site.Near().Box(center, Vec3(size, 0.2f), board, 0.04f);
    if (size.y > 0.9f) site.Far().Panel(center - kForward * 0.1f, size, board);
    // Margins go by the height, so a board of 3.9 by 0.9 m leaves 3.63 by 0.81 m for lettering.
    Letter(site, center - kForward * 0.13f, size - Vec2(0.3f, 0.1f) * size.y, lettering);
}

void Signpost(const Site& site, Color board, const Lettering& lettering) {
    // Both passes build the same half, turned round: one post at x = 2 and one board facing out.
    // Together they make two posts and a sign that reads from either side.
    for (const float yaw : {0.f, 180.f}) {
        const Site side = site.At({}, yaw);
        side.SolidBlock({2, 0, 0}, {0.16f, 3.9f, 0.16f}, kIron);
        Signboard(side, {0, 3.2f, -0.02f}, {3.9f, 0.9f}, board, lettering);
    }
}

void Billboard(const Site& site, int number) {
    constexpr struct {
        Color paper;
        std::string_view icon, key;
    } kPosters[] = {{kBlue, "car", "SignDealership"},
                    {kOrange, "engine", "SignPartsShop"},
                    {kPlum, "speedometer", "SignTuning"}};
    // Posters repeat in turn, so number 4 shows the second one. `number` must not be negative, as
    // the remainder would be too.
    const auto& [paper, icon, key] = kPosters[number % std::ssize(kPosters)];
    const Vec3 middle(0, 3 + kBillboardSize.y / 2, 0);

    const Shaper pen = site.Shell();
    for (const float x : {-2.6f, 2.6f}) {
        pen.Block({x, 0, 0.4f}, {0.3f, 7, 0.3f}, kIron);
        site.SolidBlock({x, 0, 0.4f}, {0.7f, 0.9f, 0.7f}, kStone, 0.06f);
    }
    pen.Box(middle + kForward * 0.1f, Vec3(kBillboardSize + 0.4f, 0.3f), kChalk, 0.05f);
    pen.Panel(middle - kForward * 0.09f, kBillboardSize, paper.Shaded(0.8f), paper);
    // Icon and word are lettered apart, so each has its canvas to itself and they stand one above
    // the other.
    Letter(site, middle + Vec3(0, 0.7f, -0.12f), {3, 3}, {.icon = icon});
    Letter(site, middle + Vec3(0, -1.3f, -0.12f), {7, 1.4f}, {.key = key});
    site.Anchor(Numbered("Billboard", number), middle - kForward * 0.2f);
}
