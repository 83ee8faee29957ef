/*
 * Keeps a list of particles in world space, moves them after each frame and turns them into one
 * mesh of quads when a view collects its items. Burst is the one place that adds particles,
 * whether called from outside or by the steady emission in OnAfterFrame.
 */
#include "engine/render/particle_emitter.h"

namespace {

// Held as a global, so that one texture and one material serve every emitter.
struct SoftDot {
    SoftDot() {
        constexpr int kSize = 32;
        Bitmap dot({kSize, kSize});
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.f / kSize) - 1.f);
                // Opaque up to a third of the radius, where (1 - 1/3) * 1.5 reaches 1, then fading
                // to nothing at the rim.
                dot.At(x, y) = ToPixel(kWhite.WithAlpha(SmoothStep(0, 1, (1 - distance) * 1.5f)));
            }
        }
        material = MakeMaterial(
            {.texture = std::make_shared<Texture>(std::move(dot)), .lit = false, .seeThrough = true});
    }

    MaterialPtr material;
};

} // namespace

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void ParticleEmitter::Burst(int count) {
    for (; count > 0 && particles_.size() < limit; --count) {
        // The root spreads directions evenly over the disc instead of crowding its middle: a draw
        // of 0.25 tilts by half of `spread`.
        const Quat way = object->Rotation() * Euler(0, 0, chance_.Between(0, 360)) *
                         Euler(spread * std::sqrt(chance_.Value()), 0, 0);
        particles_.push_back({object->Position(), way * kForward * chance_.Between(speed.x, speed.y), 0,
                              chance_.Between(lifetime.x, lifetime.y)});
    }
}

void ParticleEmitter::OnAfterFrame() {
    const float delta = Time::Delta();
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * (1 - Approach(drag, delta)) - kUp * (gravity * delta);
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Particles already in flight have moved and aged by now, so switching `emitting` off lets
    // them finish.
    if (!emitting) return;
    owed_ += rate * delta;
    Burst(static_cast<int>(owed_));
    // The fraction carries over: 1.5 owed emits one and keeps 0.5. What `limit` refused is
    // dropped, not saved up.
    owed_ -= std::floor(owed_);
}

void ParticleEmitter::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    if (particles_.empty()) return;
    Geometry& geometry = mesh_->Edit();
    geometry.Clear();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.lifetime, size = Lerp(startSize, endSize, share);
        const Pixel color = ToPixel(Lerp(startColor, endColor, share));
        // Corners are turned with the eye so that the quad faces it. They are already in world
        // space, so the item gets no matrix.
        const auto corner = [&](Vec2 uv) {
            return Vertex{particle.position + view.eye.rotation * Vec3((uv - 0.5f) * size, 0), kUp, uv,
                          color};
        };
        geometry.AddQuad(0, corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
    items.push_back(
        {.mesh = &mesh_, .materials = {&Global<SoftDot>().material, 1}, .bounds = mesh_->LocalBounds()});
}
