#pragma once

#include "engine/render/daylight.h"
#include "engine/render/gl/shadow_maps.h"

namespace gl {

struct SceneView {
    Mat4 viewProjection;
    Pose eye;
    Atmosphere atmosphere;
    Vec3 sunDirection = -kUp;
    Color sunColor = kBlack;
    const ShadowMaps* shadows = nullptr;
};

// Draws what is in view into the target that is bound: the solid from near to far, then the see-through from
// far to near.
class ScenePass {
public:
    explicit ScenePass(Gpu& gpu);
    ~ScenePass();

    void Draw(std::span<const DrawItem> items, const SceneView& view, Int2 targetSize);

private:
    struct Variant;

    // Solid pieces go by the state they need before their distance: each change of state costs the
    // rasteriser's thread more than the pixels that drawing near to far spares it.
    struct Piece {
        int stage;
        unsigned state; // shared by a run of draws: the shader variant and the faces culled
        float order;
        const DrawItem* item;
        std::size_t section;
        unsigned features;

        bool operator<(const Piece& other) const {
            return std::tie(stage, state, order, item, section) <
                   std::tie(other.stage, other.state, other.order, other.item, other.section);
        }
    };

    void Gather(std::span<const DrawItem> items, const SceneView& view);
    Variant& Use(unsigned features, const SceneView& view);
    void Draw(const Piece& piece, const SceneView& view, Int2 targetSize);

    Gpu& gpu_;
    std::array<std::unique_ptr<Variant>, 32> variants_; // by features
    std::vector<Piece> pieces_;
    std::uint64_t picture_ = 0;
};

} // namespace gl
