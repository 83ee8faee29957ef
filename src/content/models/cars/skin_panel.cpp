/*
 * Samples a parametric surface into a grid of points with normals, then draws that grid as outer
 * skin, as lining or as the walls between the two. The constructor fills `rows_` and settles which
 * side is outward, and afterwards no method changes the panel. Methods that move points return an
 * altered copy, while the public drawing methods return the panel itself so that calls can be
 * chained.
 */
#include "content/models/cars/skin_panel.h"

namespace {

constexpr float kGroove = 0.008f;

// The step is taken towards the middle of the panel, since the surface may crease at its edge.
float Inward(float at, const SkinPanel::Samples& samples) {
    return at < (samples.front() + samples.back()) / 2 ? 0.004f : -0.004f;
}

// Both differences start one step inside the panel, so no sample lies on its edge. Dividing by the
// signed step keeps the normal from flipping where a step is negative. A zero result marks a spot
// where the surface collapses and has no normal.
Vec3 NormalAt(const SkinPanel::Surface& surface, Vec2 at, Vec2 step) {
    const Vec3 here = surface(at.x + step.x, at.y + step.y);
    const Vec3 first = (surface(at.x + 2 * step.x, at.y + step.y) - here) / step.x;
    const Vec3 second = (surface(at.x + step.x, at.y + 2 * step.y) - here) / step.y;
    const Vec3 area = glm::cross(first, second);
    return LengthSquared(area) > 0 ? glm::normalize(area) : Vec3();
}

} // namespace

SkinPanel::SkinPanel(const Surface& surface, const Samples& first, const Samples& second)
    : SkinPanel(surface, first, [&](float) { return second; }) {}

SkinPanel::SkinPanel(const Surface& surface, const Samples& first,
                     const std::function<Samples(float)>& second) {
    float outwardness = 0;
    for (const float a : first) {
        std::vector<Vertex>& row = rows_.emplace_back();
        const Samples samples = second(a);
        for (const float b : samples) {
            const Vec3 position = surface(a, b),
                       normal = NormalAt(surface, {a, b}, {Inward(a, first), Inward(b, samples)});
            row.push_back({position, normal});
            // The whole panel votes on one sign, so the direction in which the surface is
            // parametrised does not matter. A positive sum means that the normals lead away from
            // the origin, and zero normals have no say.
            outwardness += glm::dot(normal, position * Vec3(1, 0.3f, 0.6f));
        }
    }
    for (auto& row : rows_) {
        for (Vertex& vertex : row)
            vertex.normal = vertex.normal == Vec3() ? kUp : vertex.normal * Sign(outwardness);
    }
}

// Both ends are included: from 0 to 1 with a count of 4 gives 0, 0.25, 0.5, 0.75 and 1. The count
// must be at least 1.
SkinPanel::Samples SkinPanel::Steps(float from, float to, int count) {
    Samples samples;
    for (int i = 0; i <= count; ++i) samples.push_back(Lerp(from, to, float(i) / float(count)));
    return samples;
}

const SkinPanel& SkinPanel::Outside(const Shaper& pen, Color color) const {
    Rows rows = rows_;
    for (auto& row : rows) {
        for (Vertex& vertex : row)
            vertex.color = ToPixel(color.Shaded(Lerp(0.62f, 1, vertex.position.y / 0.62f)));
    }
    pen.Sheet(rows);
    return *this;
}

const SkinPanel& SkinPanel::Grooved(const Shaper& pen, float depth) const {
    // The shrunk panel is a temporary that lives until the end of this statement, so the chain has
    // to stay in one piece. The walls widen from its trimmed edge to the full outline at `depth`.
    Shrunk(kGroove).Outside(pen).Bridge(pen.With(Finishes::Get().matt), Lifted(-depth), Palette::kSoot);
    return *this;
}

const SkinPanel& SkinPanel::Inside(const Shaper& pen, Color color) const {
    Rows rows = rows_;
    for (auto& row : rows) {
        for (Vertex& vertex : row) vertex = {vertex.position, -vertex.normal, {}, ToPixel(color)};
    }
    pen.Sheet(rows);
    return *this;
}

const SkinPanel& SkinPanel::Lining(const Shaper& pen, Color color, float depth) const {
    Lifted(-depth).Inside(pen.With(Finishes::Get().matt), color);
    return *this;
}

const SkinPanel& SkinPanel::Edges(const Shaper& pen, Color color, float depth) const {
    Bridge(pen.With(Finishes::Get().matt), Lifted(-depth), color);
    return *this;
}

SkinPanel SkinPanel::Lifted(float height) const {
    SkinPanel lifted = *this;
    for (auto& row : lifted.rows_) {
        for (Vertex& vertex : row) vertex.position += vertex.normal * height;
    }
    return lifted;
}

// Needs at least two rows of at least two points, all equally long. Normals stay as they were, so
// trimming does not alter the shading.
SkinPanel SkinPanel::Shrunk(float margin) const {
    SkinPanel shrunk = *this;
    const auto pull = [&](Vertex& edge, const Vertex& towards) {
        edge.position = MoveTowards(edge.position, towards.position, margin);
    };
    Rows& rows = shrunk.rows_;
    for (auto& row : rows) {
        pull(row.front(), row[1]);
        pull(row.back(), row[row.size() - 2]);
    }
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        pull(rows.front()[i], rows[1][i]);
        pull(rows.back()[i], rows[rows.size() - 2][i]);
    }
    return shrunk;
}

// In pairs of opposite ones.
std::array<std::vector<Vertex>, 4> SkinPanel::Borders() const {
    std::array<std::vector<Vertex>, 4> borders{rows_.front(), rows_.back()};
    for (const auto& row : rows_) {
        borders[2].push_back(row.front());
        borders[3].push_back(row.back());
    }
    return borders;
}

void SkinPanel::Bridge(const Shaper& pen, const SkinPanel& to, Color color) const {
    const auto upper = Borders(), lower = to.Borders();
    for (std::size_t side = 0; side < upper.size(); ++side) {
        Rows wall{upper[side], lower[side]};
        for (std::size_t i = 0; i < upper[side].size(); ++i) {
            // `side ^ 1` is the opposite border (0 with 1, 2 with 3), so `away` points out of the
            // panel, along the skin. Both panels must have the same grid.
            const Vec3 away =
                ProjectOnPlane(upper[side][i].position - upper[side ^ 1][i].position, upper[side][i].normal);
            for (auto& row : wall) row[i] = {row[i].position, Normalized(away), {}, ToPixel(color)};
        }
        pen.Sheet(wall);
    }
}
