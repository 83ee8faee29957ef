/*
 * Builds rounded shapes as grids of vertices whose normals are known beforehand, not derived from
 * the triangles. Hoop makes a path for Tube, and Tube and Cushion make rows for Sheet, which drops
 * triangles with next to no area and turns the others to face along their normals. The builders
 * can therefore repeat points and ignore winding.
 */
#include "content/models/shaper.h"

void Shaper::Sheet(const std::vector<std::vector<Vertex>>& rows) const {
    const std::size_t width = rows[0].size();
    std::vector<std::optional<std::uint32_t>> added(rows.size() * width);
    const auto at = [&](std::size_t i) -> const Vertex& { return rows[i / width][i % width]; };
    const auto use = [&](std::size_t i) {
        // Added when a first triangle uses it, so points that only dropped triangles touch never
        // reach the draft.
        if (!added[i]) added[i] = AddVertex(at(i).position, at(i).normal, ToColor(at(i).color));
        return *added[i];
    };
    const auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 area = glm::cross(at(b).position - at(a).position, at(c).position - at(a).position);
        if (LengthSquared(area) < 1e-14f) return;
        // Decided in the pen's own space; AddTriangle still swaps afterwards for a mirrored pen.
        if (glm::dot(area, at(a).normal + at(b).normal + at(c).normal) < 0) std::swap(b, c);
        const std::array corners{use(a), use(b), use(c)};
        AddTriangle(corners[0], corners[1], corners[2]);
    };
    for (std::size_t a = 0; a + width < added.size(); ++a) {
        if ((a + 1) % width == 0) continue;
        triangle(a, a + width, a + width + 1);
        triangle(a, a + width + 1, a + 1);
    }
}

void Shaper::Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) const {
    sides = Sides(sides);
    const std::size_t last = path.size() - 1;
    const bool ring = glm::distance(path[0], path[last]) < 1e-4f;
    std::vector<std::vector<Vertex>> rows;
    Quat facing = FromToRotation(kForward, path[1] - path[0]);
    for (std::size_t i = 0; i <= last; ++i) {
        // The last point of a ring repeats the first, so the neighbours are sought beyond it:
        // `last - 1` before the first, 1 after the last. At an open end the point stands in for
        // the missing neighbour.
        const Vec3 before = path[i > 0  ? i - 1
                                 : ring ? last - 1
                                        : 0],
                   after = path[i < last ? i + 1
                                : ring   ? 1
                                         : last];
        const Vec3 heading = Normalized(after - path[i]) + Normalized(path[i] - before);
        // Each row turns on from the one before, so the pipe does not twist between them.
        facing = FromToRotation(facing * kForward, heading) * facing;
        std::vector<Vertex>& row = rows.emplace_back();
        // One point more than there are sides, as Sheet does not close its rows.
        for (int side = 0; side <= sides; ++side) {
            const Vec3 outward = facing * Euler(0, 0, 360.f * float(side) / float(sides)) * kRight;
            row.push_back({path[i] + outward * radius, outward, {}, ToPixel(color)});
        }
    }
    Sheet(rows);
}

void Shaper::Hoop(float radius, float thickness, Color color, int sides) const {
    sides = Sides(sides);
    std::vector<Vec3> path;
    for (int i = 0; i <= sides; ++i)
        path.push_back(Euler(0, 360.f * float(i) / float(sides), 0) * kRight * radius);
    Tube(path, thickness / 2, color, 5);
}

void Shaper::Cushion(Vec3 center, Vec3 size, Color color, float rounding) const {
    if (plain_) return Box(center, size, color);
    // A chamfered box whose corners keep the normals of its six faces, so that the chamfers look round.
    constexpr Vec2 kCorners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    // `rounding` must stay below half of the shortest side. A cube of 1 with 0.1 has a core of
    // 0.4, and its walls lie at 0.4 + 0.1 = 0.5.
    const Vec3 core = size / 2.f - rounding;
    std::vector<std::vector<Vertex>> rows;
    for (const auto [level, onWall] : {std::pair(-1.f, false), {-1.f, true}, {1.f, true}, {1.f, false}}) {
        std::vector<Vertex>& row = rows.emplace_back();
        for (int i = 0; i <= 8; ++i) {
            const Vec2 corner = kCorners[i / 2 % 4];
            // Each corner comes twice, with the normal of either wall beside it: i = 1 and 2 both
            // face right, at (1, -1) and (1, 1). i = 8 repeats 0 to close the row.
            const Vec3 normal = onWall ? Euler(0, 180 - 90 * float((i + 1) / 2), 0) * kForward : kUp * level;
            row.push_back({center + core * Vec3(corner.x, level, corner.y) + normal * rounding,
                           normal,
                           {},
                           ToPixel(color)});
        }
    }
    Sheet(rows);
    // Points 0, 2, 4 and 6 are the four distinct corners of the floor and of the top.
    for (const auto& row : {rows.front(), rows.back()}) Sheet({{row[0], row[2]}, {row[6], row[4]}});
}
