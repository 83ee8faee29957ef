#include "content/models/figures/jointed_model.h"

void JointedModel::AddLimb(Ref<Object> joint, const Model& limb) {
    Geometry& whole = mesh_->Edit();
    const Geometry& added = limb.mesh->Read();
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    limbs_.push_back({joint, limb.mesh, first});
    whole.vertices.insert(whole.vertices.end(), added.vertices.begin(), added.vertices.end());
    for (const std::uint32_t index : added.sections.at(0)) whole.sections[0].push_back(first + index);
}

const MeshPtr& JointedModel::Posed() {
    const Mat4 toLocal = glm::inverse(object->WorldMatrix());
    for (Limb& limb : limbs_) {
        const std::uint32_t revision = limb.joint->TransformRevision();
        if (std::exchange(limb.posedAt, revision) == revision) continue;
        const Mat4 matrix = toLocal * limb.joint->WorldMatrix();
        Vertex* posed = &mesh_->Edit().vertices[limb.firstVertex];
        for (const Vertex& vertex : limb.mesh->Read().vertices)
            *posed++ = {TransformPoint(matrix, vertex.position),
                        TransformVector(matrix, vertex.normal),
                        {},
                        vertex.color};
    }
    return mesh_;
}

void JointedModel::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    if (glm::distance(view.eye.position, object->Position()) > drawDistance * view.detail) return;
    const Mat4& matrix = object->WorldMatrix();
    items.push_back({&Posed(),
                     {&Finishes::Get().matt, 1},
                     matrix,
                     mesh_->LocalBounds().Transformed(matrix),
                     ShadowCasting::Moving});
}
