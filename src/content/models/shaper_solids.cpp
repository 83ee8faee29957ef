/*
 * Builds solids out of rings of points, which Loft skins and Face and Cap close. Circle, Rectangle
 * and Octagon run anticlockwise as seen from above, which makes a Loft going up face outwards; the
 * same ring given to Face looks down, and Cap reverses it to look up. Plain pens lose their
 * chamfers and get fewer sides before the rings are made.
 */
#include "content/models/shaper.h"

namespace {

using Ring = Shaper::Ring;

constexpr float kFootShade = 0.84f;

// Flat sides face along the axes when `sides` is a multiple of four.
Ring Circle(float radius, float height, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the points of a four-sided ring at 45, 135, 225 and 315 degrees.
        const float angle = 2 * kPi * (float(i) + 0.5f) / float(sides);
        ring.push_back({radius * std::cos(angle), height, radius * std::sin(angle)});
    }
    return ring;
}

Ring Rectangle(Vec3 center, Vec3 size) {
    const Vec3 x = kRight * (size.x / 2), z = kForward * (size.z / 2);
    return {center - x - z, center + x - z, center + x + z, center - x + z};
}

// The rectangle that is `chamfer` smaller all round, with its four sides pushed out again by `push`.
Ring Octagon(Vec3 center, Vec3 size, float chamfer, float push) {
    // A width of 1 with a chamfer of 0.1 has a core of 0.8, and a push of 0.1 brings it back to 1.
    // With a push of 0 the points coincide in pairs, so a Loft from there has triangles at its
    // corners.
    const Ring core = Rectangle(center, size - 2 * chamfer);
    const Vec3 x = kRight * push, z = kForward * push;
    return {core[0] - z, core[1] - z, core[1] + x, core[2] + x,
            core[2] + z, core[3] + z, core[3] - x, core[0] - x};
}

// Twice the signed area: positive if a, b and c run anticlockwise with y up, zero if they lie on a
// line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Of a clockwise outline, by cutting off one ear after another.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> left) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t i = 0; left.size() >= 3 && i < left.size(); ++i) {
        const std::size_t tip = (i + 1) % left.size();
        const Vec2 a = left[i], b = left[tip], c = left[(i + 2) % left.size()];
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) <= 0 && Turn(b, c, p) <= 0 &&
                   Turn(c, a, p) <= 0;
        };
        // An ear is a tip that bends clockwise, with no other point of the outline in it or on its
        // edges. Reflex and straight tips are passed over.
        if (Turn(a, b, c) >= 0 || std::ranges::any_of(left, inside)) continue;
        triangles.push_back({a, b, c});
        left.erase(left.begin() + std::ptrdiff_t(tip));
        // The loop's increment wraps this to 0, as the cut may have made an ear of an earlier
        // corner. A square is cut twice, and the loop ends with two points left.
        i = std::size_t(-1);
    }
    return triangles;
}

} // namespace

void Shaper::Cap(Ring ring, Color color) const {
    std::ranges::reverse(ring);
    Face(ring, color);
}

void Shaper::Disc(Vec3 center, float radius, Color middle, Color rim, int sides) const {
    // The inner circle has all its points in the middle, so each quad comes down to a triangle.
    At(center).Loft({Circle(radius, 0, Sides(sides)), Circle(0, 0, Sides(sides))}, rim, middle,
                    Shading::Smooth);
}

void Shaper::Box(Vec3 center, Vec3 size, Color color, float chamfer) const {
    if (plain_) chamfer = 0;
    const Vec3 bottom = center - kUp * (size.y / 2), top = center + kUp * (size.y / 2), rise = kUp * chamfer;
    // The chamfer must stay below half of the shortest side, or the core turns inside out.
    if (chamfer > 0) {
        Loft({Octagon(bottom, size, chamfer, 0), Octagon(bottom + rise, size, chamfer, chamfer),
              Octagon(top - rise, size, chamfer, chamfer), Octagon(top, size, chamfer, 0)},
             color, color, Shading::Faceted);
    } else {
        Loft({Rectangle(bottom, size), Rectangle(top, size)}, color, color, Shading::Faceted);
    }
    Face(Rectangle(bottom, size - 2 * chamfer), color);
    Cap(Rectangle(top, size - 2 * chamfer), color);
}

void Shaper::Block(Vec3 foot, Vec3 size, Color color, float chamfer) const {
    if (plain_) chamfer = 0;
    const Vec3 top = foot + kUp * size.y;
    if (chamfer > 0) {
        const Ring shoulder = Octagon(top - kUp * chamfer, size, chamfer, chamfer);
        // Skinned apart from the chamfer, as Loft spreads its colours evenly over the rings: in
        // one Loft of three, the shoulder would get the halfway shade however high it lies.
        Loft({Octagon(foot, size, chamfer, chamfer), shoulder}, color.Shaded(kFootShade), color,
             Shading::Faceted);
        Loft({shoulder, Octagon(top, size, chamfer, 0)}, color, color, Shading::Faceted);
    } else {
        Loft({Rectangle(foot, size), Rectangle(top, size)}, color.Shaded(kFootShade), color,
             Shading::Faceted);
    }
    Cap(Rectangle(top, size - 2 * chamfer), color);
}

void Shaper::Beam(Vec3 from, Vec3 to, Vec2 section, Color color) const {
    const Vec3 along = Normalized(to - from);
    // Near the vertical, the cross product with up shrinks to nothing, so another side is taken.
    const Vec3 side = std::abs(along.y) > 0.999f ? kRight : Normalized(glm::cross(kUp, along));
    const Vec3 x = side * (section.x / 2), y = glm::cross(along, side) * (section.y / 2);
    const auto ring = [&](Vec3 at) { return Ring{at - x - y, at - x + y, at + x + y, at + x - y}; };
    Loft({ring(from), ring(to)}, color, color, Shading::Faceted);
}

void Shaper::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) const {
    // The pen's y runs along the rod. Face and Cap give the ends vertices of their own, which
    // keeps the rims sharp beside the smooth side.
    const Shaper rod = At(from, FromToRotation(kUp, to - from));
    const Ring start = Circle(radius, 0, Sides(sides)),
               end = Circle(radius, glm::distance(from, to), Sides(sides));
    rod.Loft({start, end}, color, color, Shading::Smooth);
    rod.Face(start, color);
    rod.Cap(end, color);
}

void Shaper::Ball(Vec3 center, Vec3 radii, Color color, int sides, Shading shading) const {
    sides = Sides(sides);
    // 8 sides give 5 bands; the 5 sides of a plain ball give 3.
    const int bands = std::max(3, sides / 2 + 1);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * float(i) / float(bands);
        // Exactly 0 at the poles, where the sine of a rounded pi is not, so that the points there
        // coincide.
        rings.push_back(Circle(i % bands == 0 ? 0 : std::sin(angle), -std::cos(angle), sides));
    }
    At(center).Scaled(radii).Loft(rings, color.Shaded(kFootShade), color, shading);
}

void Shaper::Lathe(const std::vector<Vec2>& profile, Color color, int sides, Shading shading) const {
    sides = Sides(sides);
    for (std::size_t i = 1; i < profile.size(); ++i) {
        // A Loft for each stretch, so that neighbours share no vertices. The ends stay open unless
        // the profile starts and ends at radius 0.
        Loft({Circle(profile[i - 1].x, profile[i - 1].y, sides), Circle(profile[i].x, profile[i].y, sides)},
             color, color, shading);
    }
}

void Shaper::Extrude(std::vector<Vec2> outline, float depth, Color color) const {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Both Triangulate and the Loft from near to far need a clockwise outline. The sum's sign
    // holds for concave outlines too, as the parts outside cancel out.
    if (area > 0) std::ranges::reverse(outline);

    const float half = depth / 2;
    Ring near, far;
    for (const Vec2 point : outline) {
        near.emplace_back(point, -half);
        far.emplace_back(point, half);
    }
    Loft({near, far}, color, color, Shading::Faceted);
    for (const auto& [a, b, c] : Triangulate(outline)) {
        Face({Vec3(a, -half), Vec3(b, -half), Vec3(c, -half)}, color);
        Face({Vec3(c, half), Vec3(b, half), Vec3(a, half)}, color);
    }
}
