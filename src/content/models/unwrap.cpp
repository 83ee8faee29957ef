/*
 * Lays the patches of one material side by side on its texture and writes the result into the
 * vertices' uv. Triangles are joined into patches by shared vertex indices, each patch is
 * flattened in metres, and the patches are packed in rows on a square that grows until they fit.
 * One scale serves them all, so paint has the same size on each.
 */
#include "content/models/unwrap.h"

#include <numeric>

namespace {

constexpr float kMargin = 0.008f; // of the texture's side: two pixels of 256

struct Patch {
    std::vector<std::uint32_t> vertices;
    Vec3 area;
    Vec2 size, place;
};

std::vector<Patch> ConnectedPatches(const Geometry& geometry, const Geometry::Section& section) {
    // The leaders come fully resolved, so one lookup is enough. The map below keeps the patches in
    // a fixed order.
    const std::vector<std::uint32_t> leader = PatchOfEachVertex(geometry, section);
    const auto find = [&](std::uint32_t index) { return leader[index]; };

    std::map<std::uint32_t, Patch> byLeader;
    const auto at = [&](std::size_t i) { return geometry.vertices[section[i]].position; };
    // A cross product is as long as twice the triangle's area, so large triangles weigh more in
    // the mean normal.
    for (std::size_t i = 0; i < section.size(); i += 3)
        byLeader[find(section[i])].area += glm::cross(at(i + 1) - at(i), at(i + 2) - at(i));
    for (const std::uint32_t index : std::set(section.begin(), section.end()))
        byLeader[find(index)].vertices.push_back(index);

    std::vector<Patch> patches;
    patches.reserve(byLeader.size());
    for (auto& [index, patch] : byLeader) patches.push_back(std::move(patch));
    return patches;
}

// In metres from the patch's own corner, with its longer side across.
void Flatten(Patch& patch, std::vector<Vertex>& vertices) {
    const Vec3 normal = glm::normalize(patch.area);
    // Turns the normal to z, which is then dropped. The up vector must not lie along the normal,
    // so steep normals take another.
    const Quat toFlat = glm::conjugate(LookRotation(normal, std::abs(normal.y) > 0.7f ? kRight : kUp));
    Bounds bounds;
    for (const std::uint32_t i : patch.vertices) bounds.Add(toFlat * vertices[i].position);
    const auto laid = [&](Vec3 v) { return bounds.Size().x < bounds.Size().y ? Vec2(v.y, v.x) : Vec2(v); };
    patch.size = laid(bounds.Size());
    for (const std::uint32_t i : patch.vertices)
        vertices[i].uv = laid(toFlat * vertices[i].position - bounds.min);
}

// In rows, on a square of that many metres. The patches come tallest first.
bool Pack(std::vector<Patch>& patches, float side) {
    const float gap = kMargin * side;
    Vec2 next(gap);
    float rowTop = 0;
    for (Patch& patch : patches) {
        if (next.x + patch.size.x + gap > side) next = {gap, rowTop + gap};
        patch.place = next;
        next.x += patch.size.x + gap;
        rowTop = std::max(rowTop, next.y + patch.size.y);
        // The first test catches a patch wider than the square itself, which a new row cannot
        // help.
        if (next.x > side || rowTop + gap > side) return false;
    }
    return true;
}

} // namespace

std::vector<std::uint32_t> PatchOfEachVertex(const Geometry& geometry, const Geometry::Section& section) {
    std::vector<std::uint32_t> leader(geometry.vertices.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](std::uint32_t index) {
        while (leader[index] != index) index = leader[index] = leader[leader[index]];
        return index;
    };
    // Joins by index, not by position: faces with vertices of their own stay apart even where they
    // touch. Triangles 0 1 2 and 2 1 3 all end at leader 0.
    for (std::size_t i = 0; i < section.size(); ++i) leader[find(section[i])] = find(section[i - i % 3]);
    for (std::uint32_t& each : leader) each = find(each);
    return leader;
}

void UnwrapForPainting(const Model& model, const MaterialPtr& material) {
    const std::size_t section = std::ranges::find(model.materials, material) - model.materials.begin();
    if (section == model.materials.size()) return;
    Geometry& geometry = model.mesh->Edit();
    std::vector<Patch> patches = ConnectedPatches(geometry, geometry.sections[section]);
    for (Patch& patch : patches) Flatten(patch, geometry.vertices);
    // Equal heights keep their order, so the same model gets the same layout.
    std::ranges::stable_sort(patches, std::greater(), [](const Patch& patch) { return patch.size.y; });

    float side = 0.5f;
    while (!Pack(patches, side)) side *= 1.05f;
    // From metres to shares of the square: with a side of 0.5, the first patch starts at 0.004 /
    // 0.5 = 0.008, the margin.
    for (const Patch& patch : patches) {
        for (const std::uint32_t i : patch.vertices)
            geometry.vertices[i].uv = (geometry.vertices[i].uv + patch.place) / side;
    }
}
