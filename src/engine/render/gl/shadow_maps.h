#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/graphics_settings.h"

namespace gl {

// The sun's shadows around the camera, in two maps: a wide one of what stands still and a narrow one of what
// moves. Each is redrawn only when something in it has changed or the camera has gone too far.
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
    };

    explicit ShadowMaps(Gpu& gpu);

    const ShadowMaps& Update(std::span<const DrawItem> items, const Pose& eye, Vec3 sunDirection,
                             const GraphicsSettings::Quality& quality);

    Map still, moving;
    float distance = 0; // at which they have faded out

private:
    static void Resize(Map& map, int size);
    static void Aim(Map& map, Vec3 focus, float radius, Vec3 sunDirection);
    void Redraw(Map& map, std::span<const DrawItem> items, ShadowCasting kind);

    Gpu& gpu_;
    Program program_;
    std::vector<const DrawItem*> casters_;
};

} // namespace gl
