#pragma once

#include "engine/render/halo.h"
#include "engine/render/mesh_renderer.h"

// Makes a torch's light and glow follow the size of its flame, the child "fx_fire".
class twinkle final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    void FindFire();

    float baseIntensity_ = 0;
    Ref<Halo> torchLight_;
    Ref<MeshRenderer> fire_;
    MaterialPtr fireSource_;
};
