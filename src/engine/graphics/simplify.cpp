/*
 * Coarsens geometry by clustering its vertices on a grid. Cells first numbers the occupied cubes
 * and averages the positions in each. Simplified then walks the triangles, gathers their corners
 * into clusters keyed by cube, facing, shade and section, and keeps the triangles whose corners
 * fall into three different clusters. Clusters become the new vertices in the order of their
 * numbers, so a cluster's number is also its index in the result.
 */
#include "engine/graphics/simplify.h"

#include <unordered_map>

namespace {

struct CellHash {
    std::size_t operator()(glm::ivec3 cell) const {
        constexpr std::uint64_t kPrimes[] = {73856093, 19349663, 83492791};
        // Negative coordinates wrap to large unsigned values, which is well defined and still
        // gives equal cells equal hashes.
        return std::hash<std::uint64_t>()(std::uint64_t(std::uint32_t(cell.x)) * kPrimes[0] ^
                                          std::uint64_t(std::uint32_t(cell.y)) * kPrimes[1] ^
                                          std::uint64_t(std::uint32_t(cell.z)) * kPrimes[2]);
    }
};

// Which of the six axis directions a normal leans to most.
std::uint64_t FacingOf(Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // Ties go to x before y, and y before z. A normal of (0, -1, 0) has axis 1 and gives 2 * 1 + 1
    // = 3.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    return 2 * axis + (normal[axis] < 0 ? 1 : 0);
}

// Colours fall into a few shades, so that different paints do not melt into one.
std::uint64_t ShadeOf(Pixel color) {
    constexpr int kShift = 6; // keeps 2 bits of each channel
    // Red 255, green 128 and blue 0 shift down to 3, 2 and 0, which pack into 48 + 8 + 0 = 56. The
    // result stays below 64, so it fits the 6 bits that the cluster key has for it.
    return std::uint64_t(color.r >> kShift) << 4 | std::uint64_t(color.g >> kShift) << 2 |
           (color.b >> kShift);
}

// What is gathered into one new vertex: of one cube, facing one way, in one section.
struct Cluster {
    std::uint32_t cell = 0;
    Vec3 normal{0};
    Vec4 color{0};
    Vec2 uv{0};
    float count = 0;

    void Add(const Vertex& vertex) {
        const Color c = ToColor(vertex.color);
        normal += vertex.normal;
        color += Vec4(c.r, c.g, c.b, c.a);
        uv += vertex.uv;
        ++count;
    }
};

// The cube of each vertex, and the mean position of the vertices of each cube.
struct Cells {
    Cells(const Geometry& geometry, float size) {
        std::unordered_map<glm::ivec3, std::uint32_t, CellHash> numbers;
        for (const Vertex& vertex : geometry.vertices) {
            // A new cube gets the next free number, which is also its place in `centres` and
            // `counts`. The floor matters below zero: -0.5 goes to cube -1, where truncation would
            // put it in cube 0 with 0.5.
            const auto [found, added] =
                numbers.try_emplace(glm::ivec3(glm::floor(vertex.position / size)), centres.size());
            if (added) centres.emplace_back(0), counts.push_back(0);
            of.push_back(found->second);
            centres[found->second] += vertex.position;
            ++counts[found->second];
        }
        for (std::size_t i = 0; i < centres.size(); ++i) centres[i] /= counts[i];
    }

    std::vector<std::uint32_t> of;
    std::vector<Vec3> centres;
    std::vector<float> counts;
};

} // namespace

Geometry Simplified(const Geometry& geometry, float cellSize) {
    const Cells cells(geometry, cellSize);
    std::unordered_map<std::uint64_t, std::uint32_t> clusterOf;
    std::vector<Cluster> clusters;
    const auto gather = [&](std::uint32_t original, std::uint64_t section) {
        const Vertex& vertex = geometry.vertices[original];
        // From the low end: 16 bits of section, 6 of shade, then cube * 6 + facing. Fields must
        // not overlap, so section numbers have to stay below 65536.
        const std::uint64_t key =
            ((std::uint64_t(cells.of[original]) * 6 + FacingOf(vertex.normal)) << 6 | ShadeOf(vertex.color))
                << 16 |
            section;
        const auto [found, added] = clusterOf.try_emplace(key, clusters.size());
        if (added) clusters.push_back({cells.of[original]});
        // Runs once for each triangle corner, so a vertex that several triangles share weighs more
        // in the mean normal, colour and uv. The cube's centre counts it once.
        clusters[found->second].Add(vertex);
        return found->second;
    };

    Geometry result;
    result.sections.resize(geometry.sections.size());
    for (std::size_t section = 0; section < geometry.sections.size(); ++section) {
        const Geometry::Section& from = geometry.sections[section];
        for (std::size_t i = 0; i + 2 < from.size(); i += 3) {
            const std::uint32_t a = gather(from[i], section), b = gather(from[i + 1], section),
                                c = gather(from[i + 2], section);
            if (a != b && b != c && c != a)
                result.sections[section].insert(result.sections[section].end(), {a, b, c});
        }
    }
    for (const Cluster& cluster : clusters) {
        // The count is at least 1, since a cluster is created only just before its first vertex is
        // added.
        const Vec4 color = cluster.color / cluster.count;
        result.vertices.push_back({cells.centres[cluster.cell], Normalized(cluster.normal),
                                   cluster.uv / cluster.count,
                                   ToPixel({color.r, color.g, color.b, color.a})});
    }
    return result;
}
