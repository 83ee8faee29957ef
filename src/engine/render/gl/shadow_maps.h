#pragma once

#include "engine/render/drawable.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/graphics_settings.h"

namespace gl {

// The sun's shadows around the camera, in two maps: a wide one of what stands still and a narrow one of what
// moves. Each is redrawn only when something in it has changed or the camera has gone too far. The wide one
// holds many things, so its successor is drawn a part a frame while the camera nears its edge. The narrow one
// changes most frames, and is drawn into a spare that the frame before does not read: so the next frame's
// shadows can be drawn while the last is still being finished.
class ShadowMaps {
public:
    struct Map {
        TextureName depth;
        FramebufferName framebuffer;
        int size = 0;
        Mat4 projection; // from the world into the map's box, -1 to 1
        float texel = 0; // m
        Bounds casters;  // in that box; empty when there are none

        std::optional<Vec3> focus;
        std::size_t contents = 0;

        void Swap(Map& other) noexcept;
    };

    explicit ShadowMaps(Gpu& gpu);

    // `view` is what the camera sees, and what moving shadows must fall on to be drawn.
    const ShadowMaps& Update(std::span<const DrawItem> items, const Pose& eye, const Frustum& view,
                             Vec3 sunDirection, const GraphicsSettings::Quality& quality);

    Map still, moving;
    float distance = 0; // at which they have faded out

private:
    static void Resize(Map& map, int size);
    static void Aim(Map& map, float radius, Vec3 sunDirection);
    void FollowStill(std::span<const DrawItem> items, Vec3 eye, float radius, Vec3 sunDirection);
    void Redraw(Map& map, std::span<const DrawItem> items, ShadowCasting kind);
    struct Sight {
        const Frustum* view;
        Vec3 sunDirection;
        float floor; // the lowest that a shadow falls
        bool Reaches(const Bounds& bounds) const;
    };
    // The map's casters, with a `sight` those whose shadow may fall in it, into `casters_`; what they are, as
    // a hash.
    std::size_t Gather(const Map& map, std::span<const DrawItem> items, ShadowCasting kind,
                       const Sight* sight = nullptr);
    // Draws on from the caster `done` of `casters_` until at least `triangles` have been drawn, clearing the
    // map first when it starts or its casters have changed. Tells whether it is whole.
    bool DrawOn(Map& map, std::size_t contents, int triangles, std::size_t& done);

    Gpu& gpu_;
    Program program_;
    std::vector<const DrawItem*> casters_;
    Map nextStill_, spareMoving_;
    std::size_t nextDone_ = 0; // casters of it drawn
};

} // namespace gl
