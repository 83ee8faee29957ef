/*
 * Carries texture coordinates from one mesh to another by nearness in space. The source's
 * triangles go into a grid of cubes that is searched outwards, ring by ring, from a point. For
 * each target triangle, its centre first chooses a patch of the source, and then its corners take
 * their coordinates from that patch alone. Target vertices are changed in place, and more are
 * added where patches meet, so indices of the old vertices stay good.
 */
#include "content/models/paint_layout.h"

#include <numeric>
#include <optional>
#include <unordered_map>

#include "content/models/unwrap.h"

namespace {

using Cell = glm::ivec3;

constexpr float kCell = 0.12f; // m: a few near triangles to each cell of the search grid
// Least cosine between two faces that may share paint: it parts a skin from the lining behind it, and allows
// for the fewer steps along a curve of the coarser model.
constexpr float kFacing = 0.5f;
// Six cells of 0.12 m make a reach of about 0.72 m.
constexpr int kReach = 6; // cells: how far a point looks before it gives up on the faces that agree with it
// Means "no limit" when passed to a search and "nothing found yet" in a Hit, so no real patch may
// have this number.
constexpr std::uint32_t kAnyPatch = std::numeric_limits<std::uint32_t>::max();

struct Hit {
    float apart = std::numeric_limits<float>::max(); // squared, m²
    Vec2 uv;
    std::uint32_t patch = kAnyPatch;
};

struct Triangle {
    Vec3 corner[3];
    Vec2 uv[3];
    Vec3 normal;
    std::uint32_t patch;
};

// The painted triangles of a model, each marked with its patch, sorted into a grid of cubes.
class PaintedSurface {
public:
    PaintedSurface(const Geometry& geometry, const Geometry::Section& section) {
        const std::vector<std::uint32_t> patchOf = PatchOfEachVertex(geometry, section);

        for (std::size_t i = 0; i + 2 < section.size(); i += 3) {
            Triangle triangle{};
            for (int k = 0; k < 3; ++k) {
                triangle.corner[k] = geometry.vertices[section[i + k]].position;
                triangle.uv[k] = geometry.vertices[section[i + k]].uv;
                box_.Add(triangle.corner[k]);
            }
            const Vec3 across =
                glm::cross(triangle.corner[1] - triangle.corner[0], triangle.corner[2] - triangle.corner[0]);
            // A triangle without area has no normal, and normalizing zero would give NaN, which no
            // comparison of facing could handle.
            if (glm::dot(across, across) == 0) continue;
            triangle.normal = glm::normalize(across);
            triangle.patch = patchOf[section[i]];
            triangles_.push_back(triangle);
        }
        Sort();
        seen_.assign(triangles_.size(), 0);
    }

    bool Empty() const { return triangles_.empty(); }

    // The nearest point on a triangle whose face is within kFacing of `facing` (any, for a zero vector), and
    // of `patch` unless that is kAnyPatch.
    std::optional<Hit> Nearest(Vec3 point, Vec3 facing, std::uint32_t patch) {
        // A triangle is listed in several cells but need be measured only once for each search.
        // Raising the stamp makes all earlier marks stale without clearing seen_.
        ++stamp_;
        // The dot product with a zero vector is 0, and that of two unit vectors is not below -1,
        // so -2 lets every face through.
        const float least = glm::dot(facing, facing) > 0 ? kFacing : -2.f;
        const Cell home = CellOf(point);
        Hit best;
        for (int ring = 0; ring <= kReach; ++ring) {
            VisitRing(home, ring, [&](std::uint32_t index) {
                const Triangle& triangle = triangles_[index];
                if (seen_[index] == stamp_ || (patch != kAnyPatch && triangle.patch != patch)) return;
                seen_[index] = stamp_;
                if (glm::dot(triangle.normal, facing) < least) return;
                const Vec3 weights =
                    NearestOnTriangle(point, triangle.corner[0], triangle.corner[1], triangle.corner[2]);
                const Vec3 at = triangle.corner[0] * weights.x + triangle.corner[1] * weights.y +
                                triangle.corner[2] * weights.z;
                const float apart = glm::dot(at - point, at - point);
                if (apart >= best.apart) return;
                best = {apart,
                        triangle.uv[0] * weights.x + triangle.uv[1] * weights.y + triangle.uv[2] * weights.z,
                        triangle.patch};
            });
            // What lies in the next ring is at least this far away.
            const float beyond = float(ring) * kCell;
            // After ring 2 the bound is 0.24 m: a hit 0.2 m away is final, but one 0.3 m away
            // waits for ring 3, which may hold something nearer. In ring 0 only a hit at the very
            // point is final.
            if (best.patch != kAnyPatch && best.apart <= beyond * beyond) return best;
        }
        // The rings ran out before the hit could be proved the nearest, but it is still the best
        // one found.
        if (best.patch != kAnyPatch) return best;
        return std::nullopt;
    }

private:
    Cell CellOf(Vec3 point) const {
        // A point outside the box starts from the closest border cell. The clamp also catches the
        // far face of the box: 0.24 m across makes 2 cells, and a point at 0.24 m would fall in
        // cell 2, so it goes to cell 1.
        return glm::clamp(Cell(glm::floor((point - box_.min) / kCell)), Cell(0), size_ - 1);
    }

    // x runs fastest, then y, then z: in a grid of 4 by 3 by 2, cell (1, 2, 1) has slot (1 * 3 +
    // 2) * 4 + 1 = 21.
    std::size_t Slot(Cell cell) const {
        return (std::size_t(cell.z) * std::size_t(size_.y) + std::size_t(cell.y)) * std::size_t(size_.x) +
               std::size_t(cell.x);
    }

    // A counting sort. The first pass counts the triangles of each cell one slot late, so that the
    // running sum gives where each cell begins: counts of 2, 0 and 3 become starts of 0, 2, 2 and
    // 5. The second pass fills members_ through a copy of the starts, and must visit the same
    // cells as the first. A triangle goes into every cell that its bounding box touches.
    void Sort() {
        // A flat model has no size along one axis, and still needs one layer of cells there.
        size_ = glm::max(Cell(glm::ceil(box_.Size() / kCell)), Cell(1));
        const auto each = [&](const Triangle& triangle, const auto& visit) {
            const Cell low =
                CellOf(glm::min(triangle.corner[0], glm::min(triangle.corner[1], triangle.corner[2])));
            const Cell high =
                CellOf(glm::max(triangle.corner[0], glm::max(triangle.corner[1], triangle.corner[2])));
            for (int z = low.z; z <= high.z; ++z) {
                for (int y = low.y; y <= high.y; ++y) {
                    for (int x = low.x; x <= high.x; ++x) visit(Slot({x, y, z}));
                }
            }
        };
        start_.assign(std::size_t(size_.x) * size_.y * size_.z + 1, 0);
        for (const Triangle& triangle : triangles_)
            each(triangle, [&](std::size_t slot) { ++start_[slot + 1]; });
        std::partial_sum(start_.begin(), start_.end(), start_.begin());
        members_.resize(start_.back());
        std::vector<std::uint32_t> filled(start_.begin(), start_.end() - 1);
        for (std::uint32_t i = 0; i < triangles_.size(); ++i)
            each(triangles_[i], [&](std::size_t slot) { members_[filled[slot]++] = i; });
    }

    // The triangles in the cells whose furthest step from `home` along any axis is `ring`.
    template <typename Visit>
    void VisitRing(Cell home, int ring, const Visit& visit) const {
        const Cell low = glm::max(home - ring, Cell(0)), high = glm::min(home + ring, size_ - 1);
        for (int z = low.z; z <= high.z; ++z) {
            for (int y = low.y; y <= high.y; ++y) {
                const bool edge = std::abs(z - home.z) == ring || std::abs(y - home.y) == ring;
                // Rows on the shell's faces are walked cell by cell; the others touch the shell
                // only at their two ends, so x jumps from low to high. With ring 2 around x = 5
                // that visits 3 and 7. Where the grid cuts the row short, its end is not on the
                // shell and is skipped below. The step of 1 at high.x ends the loop, even when
                // low.x equals it.
                for (int x = low.x; x <= high.x; x += edge || x == high.x ? 1 : high.x - low.x) {
                    if (!edge && std::abs(x - home.x) != ring) continue;
                    const std::size_t slot = Slot({x, y, z});
                    for (std::uint32_t i = start_[slot]; i < start_[slot + 1]; ++i) visit(members_[i]);
                }
            }
        }
    }

    std::vector<Triangle> triangles_;
    Bounds box_;
    Cell size_{1};
    std::vector<std::uint32_t> start_, members_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t stamp_ = 0;
};

// Gives zero for a triangle without area, which Nearest takes as "any direction".
Vec3 FaceOf(const Geometry& geometry, const std::uint32_t* corners) {
    const Vec3 a = geometry.vertices[corners[0]].position, b = geometry.vertices[corners[1]].position,
               c = geometry.vertices[corners[2]].position;
    const Vec3 across = glm::cross(b - a, c - a);
    return glm::dot(across, across) > 0 ? glm::normalize(across) : Vec3(0);
}

} // namespace

void CopyPaintLayout(const Geometry& from, std::size_t fromSection, Geometry& to, std::size_t section) {
    if (fromSection >= from.sections.size() || section >= to.sections.size()) return;
    PaintedSurface surface(from, from.sections[fromSection]);
    if (surface.Empty()) return;

    Geometry::Section& triangles = to.sections[section];
    // Which vertex stands for each old one in each patch; the first patch keeps the old one.
    std::unordered_map<std::uint64_t, std::uint32_t> inPatch;
    // Covers the old vertices only. That is enough, because a corner is read before it is
    // replaced, so `old` is never one of the copies.
    std::vector<bool> placed(to.vertices.size(), false);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 centre = (to.vertices[triangles[i]].position + to.vertices[triangles[i + 1]].position +
                             to.vertices[triangles[i + 2]].position) /
                            3.f;
        const Vec3 face = FaceOf(to, &triangles[i]);
        std::optional<Hit> home = surface.Nearest(centre, face, kAnyPatch);
        // Nothing near faces the same way, so take the nearest face of any direction. If that
        // fails too, the triangle keeps the coordinates it had.
        if (!home) home = surface.Nearest(centre, Vec3(0), kAnyPatch);
        if (!home) continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t old = triangles[i + k];
            // The vertex fills the upper 32 bits and the patch the lower, so no two pairs share a
            // key. The first triangle to bring a vertex into a patch settles its coordinates
            // there, and its neighbours in that patch reuse them without a seam.
            const std::uint64_t key = std::uint64_t(old) << 32 | home->patch;
            if (const auto found = inPatch.find(key); found != inPatch.end()) {
                triangles[i + k] = found->second;
                continue;
            }
            const Vec3 position = to.vertices[old].position;
            std::optional<Hit> hit = surface.Nearest(position, face, home->patch);
            if (!hit) hit = surface.Nearest(position, Vec3(0), home->patch);
            std::uint32_t index = old;
            if (placed[old]) {
                const Vertex copy = to.vertices[old];
                index = static_cast<std::uint32_t>(to.vertices.size());
                to.vertices.push_back(copy);
            }
            placed[old] = true;
            // When the patch has nothing within reach of the corner, the centre's coordinates
            // stand in, which at least lie in the right patch.
            to.vertices[index].uv = hit ? hit->uv : home->uv;
            inPatch.emplace(key, index);
            triangles[i + k] = index;
        }
    }
}
