#pragma once

#include "engine/render/mesh_renderer.h"

// A picture of the models on an object and under it, as they are now, on a clear background: an icon.
struct Portrait {
    struct Part {
        Model model;
        Mat4 matrix;
    };

    // Seen along `direction`, in the object's own space. The texture can be used at once, and is filled when
    // the next frame is drawn; the object may be gone by then.
    static TexturePtr Of(Object& subject, Int2 size, Vec3 direction);
    // For the renderer.
    static std::vector<Portrait> TakePending();

    std::vector<Part> parts;
    Vec3 direction;
    std::weak_ptr<Texture> texture;
};
