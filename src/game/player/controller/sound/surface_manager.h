#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/instance.h"

namespace Trekline {

// Ground that is painted in layers. It goes beside the ground's collider.
class TerrainLayers final : public Component {
public:
    struct Layer {
        std::string name;
        std::vector<float> weights; // for each cell, row by row from the corner of least x and z
    };

    Rect area; // of the world's x and z
    Int2 cells;
    std::vector<Layer> layers;

    // The first of those that weigh most there.
    std::string_view NameAt(Vec3 point) const;
};

struct RegisteredMaterial {
    int surfaceIndex = 0;
    std::vector<std::string> textures; // names of materials and of terrain layers
};

// Tells what kind of ground lies at a point. A scene has one; a second removes its object.
class SurfaceManager final : public Component {
public:
    static Ref<SurfaceManager>& instance() { return InstanceOf<SurfaceManager>(); }

    std::vector<RegisteredMaterial> registeredTextures;

    // -1 for ground that is not registered. Other than on terrain, what counts is what the ray hits: by
    // default, one straight down onto the point.
    int GetSurfaceIndex(Ref<Collider> collider, Vec3 worldPos) const {
        return GetSurfaceIndex({{}, {}}, collider, worldPos);
    }
    int GetSurfaceIndex(Ray ray, Ref<Collider> collider, Vec3 worldPos) const;

    void OnInit() override;
};

} // namespace Trekline
