/*
 * Offers a model for drawing in a shape that suits its distance, and separately the shape that
 * casts its shadow. MergeStatic joins static renderers that are drawn alike into one mesh for each
 * cell and kind, to save draws. It switches the originals off and hangs the merged renderers under
 * the root, where they are collected like others.
 */
#include "engine/render/mesh_renderer.h"

#include <map>

namespace {

// The meshes of one cell that are drawn alike.
struct Batch {
    void Add(const MeshRenderer& renderer, const Mat4& toRoot) {
        const Geometry& source = renderer.model.mesh->Read();
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toRoot)));
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        for (const Vertex& vertex : source.vertices) {
            geometry.vertices.push_back({TransformPoint(toRoot, vertex.position),
                                         Normalized(normalMatrix * vertex.normal), vertex.uv, vertex.color});
        }

        // Mirroring turns triangles inside out, so the indices just added are reversed: 0, 1, 2
        // becomes 2, 1, 0.
        const bool mirrored = glm::determinant(toRoot) < 0;
        for (std::size_t i = 0; i < source.sections.size(); ++i) {
            // Sections beyond the last material share it: with two materials, the third section
            // takes the second. The list must not be empty.
            Geometry::Section& section =
                SectionOf(renderer.model.materials[std::min(i, renderer.model.materials.size() - 1)]);
            for (const std::uint32_t index : source.sections[i]) section.push_back(first + index);
            if (mirrored) std::reverse(section.end() - std::ssize(source.sections[i]), section.end());
        }
    }

    // Keeps one section for each material, at the same index. The reference holds only until the
    // next call, which may resize the sections.
    Geometry::Section& SectionOf(const MaterialPtr& material) {
        const std::size_t index = std::ranges::find(materials, material) - materials.begin();
        if (index == materials.size()) materials.push_back(material);
        geometry.sections.resize(materials.size());
        return geometry.sections[index];
    }

    Geometry geometry;
    std::vector<MaterialPtr> materials;
};

} // namespace

Bounds MeshRenderer::WorldBounds() const {
    if (!model.mesh) return {object->Position(), object->Position()};
    const Bounds& local = model.mesh->LocalBounds();
    // Comparing the boxes as well as the revision catches a mesh that was edited or replaced while
    // the object stood still.
    if (boundsRevision_ != object->TransformRevision() || local.min != boundsOfMesh_.min ||
        local.max != boundsOfMesh_.max) {
        bounds_ = local.Transformed(object->WorldMatrix());
        boundsOfMesh_ = local;
        boundsRevision_ = object->TransformRevision();
    }
    return bounds_;
}

void MeshRenderer::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    if (!model.mesh || model.materials.empty()) return;
    const Bounds bounds = WorldBounds();
    // Measured to the nearest point of the box, so it is 0 inside. A detail of 0.6 makes 30 m
    // count as 50, and the simpler shapes come sooner.
    const float distance =
        glm::distance(bounds.ClosestPoint(view.eye.position), view.eye.position) / view.detail;
    struct Shape {
        const MeshPtr* mesh;
        std::span<const MaterialPtr> materials;
    };
    const Shape near{&model.mesh, model.materials};
    const Shape shown = farModel.mesh && distance > farDistance   ? Shape{&farModel.mesh, farModel.materials}
                        : middleMesh && distance > middleDistance ? Shape{&middleMesh, model.materials}
                                                                  : near;
    const bool visible = distance <= drawDistance;
    const auto add = [&](Shape of, ShadowCasting shadow, bool seen) {
        items.push_back({of.mesh, of.materials, object->WorldMatrix(), bounds, shadow, seen});
    };

    // A static shadow is the same from everywhere, or it could not be kept.
    const bool still = castsShadow && isStatic, casts = still || (castsShadow && visible);
    const Shape caster = shadowModel.mesh ? Shape{&shadowModel.mesh, shadowModel.materials}
                         : still          ? near
                                          : shown;
    // One item serves for both picture and shadow when the shape is the same. A static thing seen
    // as its far model gives two: the near shape, unseen, for the shadow, and the far one without
    // a shadow.
    const bool same = caster.mesh == shown.mesh;
    if (casts) add(caster, still ? ShadowCasting::Static : ShadowCasting::Moving, visible && same);
    if (visible && !(casts && same)) add(shown, ShadowCasting::None, true);
}

void MergeStatic(Object& root, float cellSize) {
    using BatchKey = std::tuple<int, int, int, bool, float>; // cell, layer, shadow, draw distance
    std::map<BatchKey, Batch> batches;
    const Mat4 worldToRoot = glm::inverse(root.WorldMatrix());
    for (const Ref<MeshRenderer>& each : root.GetAllInChildren<MeshRenderer>()) {
        // Renderers with other shapes for distance or shadow stay as they are, since the merged
        // one has a single shape.
        if (!each->isStatic || !each->Enabled() || !each->model.mesh || each->model.materials.empty() ||
            each->farModel.mesh || each->middleMesh || each->shadowModel.mesh)
            continue;
        // Rounded down, so with cells of 20 m a centre at -5 falls in cell -1. Height is left out
        // of the key.
        const Vec3 cell = glm::floor(each->WorldBounds().Center() / cellSize);
        const BatchKey key(int(cell.x), int(cell.z), each->object->Layer(), each->castsShadow,
                           each->drawDistance);
        batches[key].Add(*each, worldToRoot * each->object->WorldMatrix());
        // Otherwise it would be drawn twice.
        each->SetEnabled(false);
    }

    // Children are added only now, after the walk over the root's renderers has ended.
    for (auto& [key, batch] : batches) {
        const auto [x, z, layer, castsShadow, drawDistance] = key;
        const Ref<Object> holder = root.AddChild(fmt::format("Merged {} {}", x, z));
        holder->SetLayer(layer);
        const auto merged = holder->Add<MeshRenderer>(
            Model{std::make_shared<Mesh>(std::move(batch.geometry)), std::move(batch.materials)});
        merged->isStatic = true;
        merged->castsShadow = castsShadow;
        merged->drawDistance = drawDistance;
    }
}
