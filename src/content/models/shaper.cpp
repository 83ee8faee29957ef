/*
 * Turns polygons and grids of points into coloured triangles of a draft. Face and Skin work out
 * normals in the pen's own space; AddVertex and AddTriangle then apply its matrix, so no shape
 * needs to know where it stands or whether it is mirrored. Loft and Sheet both end in Skin, as
 * closed rings or open rows. Pens made from one another write to the same draft, which must
 * outlive them.
 */
#include "content/models/shaper.h"

namespace {

// Along the normal of a polygon, and twice as long as its area is large.
Vec3 AreaOf(std::span<const Shaper::Corner> corners) {
    // A fan from the first corner, so there must be one. The two triangles of a 1 by 1 square add
    // up to a length of 2.
    Vec3 sum;
    const Vec3 first = corners[0].position;
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1].position - first, corners[i].position - first);
    return sum;
}

// Unlike Normalized, it keeps the direction of the tiny areas of small parts.
Vec3 DirectionOf(Vec3 area) { return LengthSquared(area) > 0 ? glm::normalize(area) : kUp; }

} // namespace

// The inverse transpose keeps normals square to their surfaces under uneven scaling; a scale of
// zero has no inverse.
Shaper::Shaper(ModelDraft& draft, const Mat4& matrix)
    : draft_(&draft),
      matrix_(matrix),
      normalMatrix_(glm::transpose(glm::inverse(glm::mat3(matrix)))),
      mirrored_(glm::determinant(glm::mat3(matrix)) < 0) {}

Shaper Shaper::Within(const Mat4& matrix) const {
    // The new matrix stands on the right, so it acts first, within this pen's space. The
    // constructor knows nothing of material and plainness, so both are carried over.
    Shaper other = Shaper(*draft_, matrix_ * matrix).With(material_);
    other.plain_ = plain_;
    return other;
}

Shaper Shaper::Plain() const {
    Shaper other = *this;
    other.plain_ = true;
    return other;
}

Shaper Shaper::With(MaterialPtr material) const {
    Shaper other = *this;
    other.material_ = std::move(material);
    return other;
}

std::uint32_t Shaper::AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv) const {
    return draft_->AddVertex(
        {TransformPoint(matrix_, position), DirectionOf(normalMatrix_ * normal), uv, ToPixel(color)});
}

void Shaper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    // Mirroring turns clockwise into anticlockwise, so two corners change places to keep the front
    // in front.
    draft_->AddTriangle(material_, a, mirrored_ ? c : b, mirrored_ ? b : c);
}

void Shaper::Face(const Ring& corners, Color color) const {
    std::vector<Corner> coloured;
    coloured.reserve(corners.size());
    for (const Vec3 position : corners) coloured.push_back({position, color});
    Face(coloured);
}

void Shaper::Face(const std::vector<Corner>& corners) const {
    constexpr Vec2 kQuadCoordinates[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vec3 normal = AreaOf(corners);
    if (normal == Vec3()) return;
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        const auto added = AddVertex(corners[i].position, normal, corners[i].color, kQuadCoordinates[i % 4]);
        // The corners get consecutive indices, so `added - i` is the first: five corners give 0 1
        // 2, 0 2 3 and 0 3 4.
        if (i >= 2) AddTriangle(added - i, added - 1, added);
    }
}

void Shaper::Panel(Vec3 center, Vec2 size, Color bottom, Color top) const {
    const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
    Face({{center - x - y, bottom}, {center - x + y, top}, {center + x + y, top}, {center + x - y, bottom}});
}

void Shaper::Patch(Vec3 center, Vec2 size, Color color) const {
    const Vec3 x = kRight * (size.x / 2), z = kForward * (size.y / 2);
    Face({center - x - z, center - x + z, center + x + z, center + x - z}, color);
}

void Shaper::Loft(const std::vector<Ring>& rings, Color first, Color last, Shading shading) const {
    Skin(rings, first, last, shading, true);
}

void Shaper::Sheet(const std::vector<Ring>& rows, Color first, Color last, Shading shading) const {
    Skin(rows, first, last, shading, false);
}

void Shaper::Skin(const std::vector<Ring>& rows, Color first, Color last, Shading shading,
                  bool closed) const {
    // Needs two rows or more, all as long as the first: the colour divides by their number less
    // one.
    const std::size_t width = rows[0].size(), count = rows.size() * width;
    const auto corner = [&](std::size_t index) {
        const std::size_t row = index / width;
        return Corner{rows[row][index % width], Lerp(first, last, float(row) / float(rows.size() - 1))};
    };
    const auto forEachQuad = [&](const auto& visit) {
        for (std::size_t a = 0; a + width < count; ++a) {
            const bool wraps = (a + 1) % width == 0;
            // With rows of 4, point 3 ends its row: closed, its quad is 3, 7, 4, 0; open, it has
            // none.
            const std::size_t d = wraps ? a + 1 - width : a + 1;
            if (closed || !wraps) visit(a, a + width, d + width, d);
        }
    };
    if (shading == Shading::Faceted) return forEachQuad([&](auto... index) { Face({corner(index)...}); });

    std::vector<Vec3> normals(count);
    // Areas are added at full length, so large quads weigh more in a shared corner's normal.
    forEachQuad([&](auto... index) {
        const Vec3 area = AreaOf(std::array{corner(index)...});
        ((normals[index] += area), ...);
    });
    std::vector<std::uint32_t> added(count);
    for (std::size_t i = 0; i < count; ++i)
        added[i] = AddVertex(corner(i).position, normals[i], corner(i).color);
    forEachQuad([&](auto a, auto b, auto c, auto d) {
        AddTriangle(added[a], added[b], added[c]);
        AddTriangle(added[a], added[c], added[d]);
    });
}
