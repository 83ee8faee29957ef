#pragma once

#include "engine/render/particle_emitter.h"
#include "kits/vehicle/vehicle.h"

// The marks that a vehicle's skidding tyres leave on the ground, and their smoke. The oldest marks make way
// for new ones.
class TyreEffects final : public Drawable {
public:
    static constexpr std::size_t kMostMarks = 600;

    explicit TyreEffects(Ref<Vehicle> vehicle) : vehicle_(vehicle) {}

    std::size_t MarkCount() const { return std::min(laid_, kMostMarks); }
    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    // The end of the mark that one tyre is drawing.
    struct Trail {
        bool drawing = false;
        Vertex left, right;
        Ref<ParticleEmitter> smoke;
    };

    void OnInit() override;
    void OnAfterFrame() override;
    void Extend(Trail& trail, const VehicleWheel& wheel);
    void Lay(const std::array<Vertex, 4>& corners);

    Ref<Vehicle> vehicle_;
    std::array<Trail, 4> trails_;
    std::size_t laid_ = 0;
    MeshPtr marks_ = std::make_shared<Mesh>();
    MaterialPtr rubber_ =
        MakeMaterial({.name = "Skid marks", .lit = false, .seeThrough = true, .twoSided = true});
};
