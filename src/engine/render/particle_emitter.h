#pragma once

#include "engine/core/random.h"
#include "engine/render/drawable.h"

// Soft dots that fly from its object along its forward: smoke, sparks, spray.
class ParticleEmitter final : public Drawable {
public:
    float rate = 30; // a second, while it is emitting
    bool emitting = false;
    std::size_t limit = 200;
    Vec2 lifetime{0.5f, 1}; // seconds, from and to
    Vec2 speed{1, 2};       // m/s, from and to
    float spread = 20;      // degrees
    float gravity = 0;      // m/s², downwards
    float drag = 0;         // of the speed, a second
    float startSize = 0.1f, endSize = 0.1f;
    Color startColor = kWhite, endColor = kWhite.WithAlpha(0);

    void Burst(int count);
    void Clear() { particles_.clear(); }
    std::size_t Count() const { return particles_.size(); }

    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime;
    };

    void OnInit() override { particles_.reserve(limit); }
    void OnDisable() override;
    void OnAfterFrame() override;

    std::vector<Particle> particles_;
    float owed_ = 0;
    RandomGenerator chance_; // its own, so that switching effects off does not change the game
    MeshPtr mesh_ = std::make_shared<Mesh>();
};
