#pragma once

#include "content/models/shaper.h"

// Draws rigid limbs, each where its joint is, as one mesh: a figure costs one draw call, not one for each
// limb.
class JointedModel final : public Drawable {
public:
    float drawDistance = 45; // m

    // The limb is in the joint's space, and matt.
    void AddLimb(Ref<Object> joint, const Model& limb);
    // In its object's space, as the joints stand now.
    const MeshPtr& Posed();

    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    struct Limb {
        Ref<Object> joint;
        MeshPtr mesh;
        std::size_t firstVertex;
        std::optional<std::uint32_t> posedAt; // the joint's transform revision
    };

    std::vector<Limb> limbs_;
    MeshPtr mesh_ = std::make_shared<Mesh>(Geometry{.sections = {{}}});
};
