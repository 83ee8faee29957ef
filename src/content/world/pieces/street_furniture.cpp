/*
 * Builds outdoor pieces from a few simple shapes each, drawn with the pens of the site. Several
 * also get a collider through Solid, a plain box that may be lower than what is drawn. The pieces
 * share no state, so a call just adds one more at the given site. Long ones work out their number
 * of posts, pillars or stripes from the length they are given.
 */
#include "content/world/pieces/street_furniture.h"

using namespace Palette;

void StreetLamp(const Site& site) {
    const Shaper pen = site.Near();
    pen.Lathe({{0.15f, 0}, {0.08f, 1}, {0.05f, 5.6f}}, kIron, 5);
    pen.Beam({0, 5.55f, 0}, {0, 6, -1.1f}, {0.07f, 0.07f}, kIron);
    pen.Box({0, 6.02f, -1.4f}, {0.32f, 0.12f, 0.8f}, kIron);
    pen.Box({0, 5.93f, -1.45f}, {0.24f, 0.07f, 0.55f}, kLampLight);
    // The Far layer gets a three-sided pole without the arm or the lamp.
    site.Far().Lathe({{0.12f, 0}, {0.05f, 5.9f}}, kIron, 3);
    site.Solid({}, {0.22f, 4, 0.22f});
}

void ParkBench(const Site& site) {
    const Shaper pen = site.Near();
    for (const float z : {-0.16f, 0.f, 0.16f}) pen.Box({0, 0.45f, z}, {1.8f, 0.04f, 0.13f}, kWood);
    // The back rest is at +z, so whoever sits here looks towards -z. Turn the site by 180 degrees
    // for a view along z.
    for (const float y : {0.64f, 0.82f}) pen.Box({0, y, 0.25f}, {1.8f, 0.13f, 0.04f}, kWood);
    for (const Shaper& side : pen.BothSides()) {
        side.Block({0.72f, 0, 0}, {0.06f, 0.43f, 0.44f}, kIron);
        side.Block({0.72f, 0, 0.29f}, {0.06f, 0.88f, 0.05f}, kIron);
    }
    site.Solid({}, {1.8f, 0.8f, 0.55f});
}

void LitterBin(const Site& site) {
    site.Near().Lathe({{0.22f, 0}, {0.27f, 0.8f}}, kPine, 8);
    site.Near().Lathe({{0.3f, 0.78f}, {0.26f, 0.92f}, {0, 0.96f}}, kIron, 8);
}

void Hydrant(const Site& site) {
    site.Near().Lathe({{0.13f, 0}, {0.12f, 0.58f}, {0.16f, 0.6f}, {0, 0.78f}}, kRed, 6);
    site.Near().Rod({-0.21f, 0.44f, 0}, {0.21f, 0.44f, 0}, 0.06f, kRed, 5);
}

void Bollard(const Site& site, Color color) {
    site.Near().Lathe({{0.11f, 0}, {0.11f, 0.85f}, {0, 0.93f}}, color, 6);
    site.Solid({}, {0.22f, 0.9f, 0.22f});
}

void TrafficCone(const Site& site) {
    const Shaper pen = site.Near();
    pen.Block({}, {0.4f, 0.04f, 0.4f}, kOrange);
    pen.Lathe({{0.16f, 0.04f}, {0.02f, 0.66f}}, kOrange, 7);
    pen.Lathe({{0.11f, 0.3f}, {0.075f, 0.45f}}, kChalk, 7);
}

void BusShelter(const Site& site) {
    const Shaper pen = site.Near();
    for (const Shaper& side : pen.BothSides()) side.Block({1.7f, 0, 0.5f}, {0.1f, 2.4f, 0.1f}, kIron);
    pen.Box({0, 2.45f, 0}, {3.8f, 0.14f, 1.6f}, kTeal, 0.04f);
    pen.With(Finishes::Get().glass).Panel({0, 1.3f, 0.5f}, {3.3f, 2}, kPaneSheen.WithAlpha(0.3f));
    // The bench brings the shelter's only collider; the posts, roof and pane add none.
    ParkBench(site);
}

void Railing(const Site& site, float length, Color color) {
    const Shaper pen = site.Near();
    // This makes one more gap than there are whole stretches of 2.5 m, so posts stand no further
    // apart than that: 26 m gives int(10.4) + 2 = 12 posts, 2.36 m apart.
    for (const float x : Spread(-length / 2, length / 2, int(length / 2.5f) + 2))
        pen.Block({x, -0.02f, 0}, {0.1f, 1.15f, 0.1f}, color);
    for (const float y : {0.5f, 0.98f})
        site.Shell().Beam({-length / 2, y, 0}, {length / 2, y, 0}, {0.05f, 0.1f}, color);
    site.Solid({}, {length, 1.15f, 0.2f});
}

void LowWall(const Site& site, float length, Color color) {
    const Shaper pen = site.Shell();
    pen.Block({0, -0.02f, 0}, {length, 1.1f, 0.3f}, color);
    pen.Box({0, 1.1f, 0}, {length, 0.1f, 0.42f}, kStone);
    // Reckoned as for the railing, but with 6 m: a wall of 15 m gets int(2.5) + 2 = 4 pillars, 5 m
    // apart.
    for (const float x : Spread(-length / 2, length / 2, int(length / 6) + 2))
        site.Near().Block({x, -0.02f, 0}, {0.55f, 1.45f, 0.55f}, color.Shaded(1.08f), 0.07f);
    site.Solid({}, {length, 1.4f, 0.45f});
}

void Flag(const Site& site, Color color) {
    const Shaper pen = site.Shell();
    pen.Lathe({{0.07f, 0}, {0.04f, 7}}, kChalk, 5);
    Shaper::Ring bottom, top;
    for (const float x : Spread(0, 1.1f, 4)) {
        bottom.push_back({x, 4 + x * 0.3f, 0.13f * std::sin(x * 6)});
        top.push_back({x, 6.9f, 0.08f * std::sin(x * 5)});
    }
    pen.Sheet({bottom, top}, color.Shaded(0.85f), color, Shading::Faceted);
    // The same cloth with its rings in reverse faces the other way, so the flag shows from both
    // sides. The colours swap along with the rings, which keeps the darker shade at the bottom.
    pen.Sheet({top, bottom}, color, color.Shaded(0.85f), Shading::Faceted);
    site.Solid({}, {0.16f, 4, 0.16f});
}

void Awning(const Site& site, float width, Color color) {
    // Always odd, so both outer stripes take `color`: a width of 5 gives 4 * 2 + 1 = 9 stripes.
    const int stripes = int(width / 1.2f) * 2 + 1;
    const std::vector<float> edges = Spread(-width / 2, width / 2, stripes + 1);
    const auto strip = [](const Shaper& pen, float from, float to, Color cloth) {
        const auto row = [&](float y, float z) { return Shaper::Ring{{from, y, z}, {to, y, z}}; };
        pen.Sheet({row(-0.75f, -1.3f), row(-0.5f, -1.3f), row(0, 0)}, cloth, cloth, Shading::Faceted);
        pen.Sheet({row(0, 0), row(-0.5f, -1.3f)}, cloth, cloth, Shading::Faceted);
    };
    for (int i = 0; i < stripes; ++i) strip(site.Near(), edges[i], edges[i + 1], i % 2 ? kChalk : color);
    strip(site.Far(), edges.front(), edges.back(), Lerp(color, kChalk, 0.4f));
}
