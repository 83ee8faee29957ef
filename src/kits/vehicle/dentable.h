#pragma once

#include "engine/render/mesh_renderer.h"

// Lets impacts dent the model on its object. The first dent gives it a mesh of its own.
class Dentable final : public Component {
public:
    static constexpr float kDeepest = 0.2f; // m, however often it is hit

    bool Dented() const { return pristine_ != nullptr; }
    // In world space: what is at `point` moves by `push`, and things less and less out to `radius`.
    void Dent(Vec3 point, Vec3 push, float radius);
    void Repair();

private:
    MeshPtr pristine_;
};
