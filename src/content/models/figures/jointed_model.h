#pragma once

#include "content/models/shaper.h"

// Draws rigid limbs, each where its joint is, as one mesh: a figure costs one draw call, not one for each
// limb. From afar it draws plainer limbs, which the hall's many workers need.
class JointedModel final : public Drawable {
public:
    float drawDistance = 45;  // m
    float middleDistance = 9; // m, beyond which the plain limbs are drawn

    // The limb is in the joint's space, and matt; `plain` is what is drawn of it from afar.
    void AddLimb(Ref<Object> joint, const Model& limb, const Model& plain);
    // In its object's space, as the joints stand now.
    const MeshPtr& Posed(bool plain = false);

    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    // The limbs as drawn near and from afar, in that order.
    struct Shape {
        MeshPtr mesh;
        std::size_t firstVertex;
        std::optional<std::uint32_t> posedAt; // the joint's transform revision
    };
    struct Limb {
        Ref<Object> joint;
        std::array<Shape, 2> shapes;
    };

    std::vector<Limb> limbs_;
    std::array<MeshPtr, 2> meshes_{std::make_shared<Mesh>(Geometry{.sections = {{}}}),
                                   std::make_shared<Mesh>(Geometry{.sections = {{}}})};
};
