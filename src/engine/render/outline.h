#pragma once

#include "engine/render/mesh_renderer.h"

// A line of even width around the models on its object and under it, for as long as it is enabled.
class Outline final : public Drawable {
public:
    Color color = kWhite;
    float width = 3; // pixels on a screen 720 high
    float drawDistance = std::numeric_limits<float>::infinity();

    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    struct Shell {
        Ref<MeshRenderer> renderer;
        MeshPtr mesh;
    };

    void OnEnable() override;

    std::vector<Shell> shells_;
    MaterialPtr material_ = MakeMaterial({.lit = false});
};
