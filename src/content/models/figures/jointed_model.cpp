/*
 * Merges rigid limbs into two meshes, a full and a plain one, and poses them on the CPU. Adding a
 * limb copies its vertices to the end of both; posing rewrites the copies of the limbs whose
 * joints have moved, starting from the limb's own untouched mesh, so errors don't build up.
 * Drawing poses just the mesh that the distance calls for.
 */
#include "content/models/figures/jointed_model.h"

void JointedModel::AddLimb(Ref<Object> joint, const Model& limb, const Model& plain) {
    Limb& added = limbs_.emplace_back(Limb{joint, {}});
    const std::array<MeshPtr, 2> shapes{limb.mesh, plain.mesh};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Geometry& whole = meshes_[i]->Edit();
        const Geometry& shape = shapes[i]->Read();
        const auto first = static_cast<std::uint32_t>(whole.vertices.size());
        added.shapes[i] = {shapes[i], first, {}};
        whole.vertices.insert(whole.vertices.end(), shape.vertices.begin(), shape.vertices.end());
        for (const std::uint32_t index : shape.sections.at(0)) whole.sections[0].push_back(first + index);
    }
}

const MeshPtr& JointedModel::Posed(bool plain) {
    const Mat4 toLocal = glm::inverse(object->WorldMatrix());
    const MeshPtr& mesh = meshes_[plain];
    for (Limb& limb : limbs_) {
        Shape& shape = limb.shapes[plain];
        const std::uint32_t revision = limb.joint->TransformRevision();
        // Near and plain shapes keep separate revisions, so a limb that moved while the other mesh
        // was drawn is caught up here. An empty posedAt equals no revision, which forces the first
        // pose.
        if (std::exchange(shape.posedAt, revision) == revision) continue;
        const Mat4 matrix = toLocal * limb.joint->WorldMatrix();
        Vertex* posed = &mesh->Edit().vertices[shape.firstVertex];
        for (const Vertex& vertex : shape.mesh->Read().vertices)
            *posed++ = {TransformPoint(matrix, vertex.position),
                        TransformVector(matrix, vertex.normal),
                        {},
                        vertex.color};
    }
    return mesh;
}

void JointedModel::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    // A higher detail counts as nearer: 12 m at detail 2 gives 6, within middleDistance, so the
    // full limbs are drawn.
    const float distance = glm::distance(view.eye.position, object->Position()) / view.detail;
    if (distance > drawDistance) return;
    const Mat4& matrix = object->WorldMatrix();
    const MeshPtr& posed = Posed(distance > middleDistance);
    items.push_back({&posed,
                     {&Finishes::Get().matt, 1},
                     matrix,
                     posed->LocalBounds().Transformed(matrix),
                     ShadowCasting::Moving});
}
