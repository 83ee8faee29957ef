/*
 * Draws a sprite or a plain colour through the Painter. Paint() finds the place, cuts it down to
 * the fill amount and hands over to a single quad, a sliced frame or a radial fan.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

Rect Image::Place() const {
    const Rect& local = Box().Local();
    if (!sprite) return local;
    Vec2 half = local.Size() / 2.f;
    // Fits the whole picture inside: 200 by 100 in a square of 100 scales by 0.25, so the half
    // size becomes 50 by 25.
    if (const Vec2 picture = sprite->texture->Size(); keepAspect)
        half = picture * std::min(half.x / picture.x, half.y / picture.y);
    return {local.Center() - half - sprite->overhang, local.Center() + half + sprite->overhang};
}

void Image::Paint(Painter& painter) {
    const Color shown = color * tint;
    if (shown.a <= 0) return;
    Rect place = Place();
    if (fill == Fill::Radial) return PaintRadial(painter, place, shown);

    // Place and texture are cut by the same share, so a plain picture is uncovered, not squeezed.
    const Vec2 share(fill == Fill::Horizontal ? fillAmount_ : 1, fill == Fill::Vertical ? fillAmount_ : 1);
    place.max = place.min + place.Size() * share;
    if (sprite && sprite->border > 0) PaintSliced(painter, place, shown);
    else painter.Quad(sprite ? sprite->texture : nullptr, place, {{0, 0}, share}, shown);
}

void Image::PaintSliced(Painter& painter, const Rect& place, Color shown) const {
    // At most half the size, or the edges of a small image would cross.
    const float border =
        std::min({sprite->border / sprite->pixelsPerUnit, place.Size().x / 2, place.Size().y / 2});
    const Vec2 uvBorder = sprite->border / Vec2(sprite->texture->Size());
    const Vec2 edges[] = {place.min, place.min + border, place.max - border, place.max};
    const Vec2 uvs[] = {Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1) continue;
            painter.Quad(sprite->texture, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shown);
        }
    }
    constexpr float kWorthABatch = 120 * 120;
    const Rect middle{edges[1], edges[2]};
    // Without the texture the middle needs a batch apart from its frame, so only a large area is
    // worth it.
    const bool plain = sprite->plainMiddle && middle.Size().x * middle.Size().y > kWorthABatch;
    painter.Quad(plain ? nullptr : sprite->texture, middle, {uvs[1], uvs[2]}, shown);
}

void Image::PaintRadial(Painter& painter, const Rect& place, Color shown) const {
    std::array<Painter::Corner, 8> corners;
    std::size_t count = 0;
    const auto add = [&](Vec2 uv) { corners[count++] = {place.min + place.Size() * uv, uv}; };
    // Dividing by the longer component pushes the direction out to the square's edge: an eighth of
    // a turn lands on (1, 1).
    const auto addOnRim = [&](float turns) {
        const Vec2 way(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        add(0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };

    add(Vec2(0.5f));
    addOnRim(0);
    // Adds the corners already passed. With the centre, the start and the end that is at most
    // seven points.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < fillAmount_) addOnRim(corner);
    }
    addOnRim(fillAmount_);
    painter.Fan(sprite ? sprite->texture : nullptr, std::span(corners).first(count), shown);
}
