/*
 * Finds the flame, a halo and a torch material among the children at the start, then each frame
 * moves the halo towards the flame and sets both brightnesses from the flame's size. Without a
 * flame nothing is updated.
 */
#include "game/core/utilities/twinkle.h"

namespace {

constexpr float kPullToFlame = 0.3f; // of the way, in each frame
constexpr float kBaseGlow = 2.3f, kGlowPerMetre = 1.f / 3;

} // namespace

void twinkle::OnStart() {
    FindFire();
    torchLight_ = object->GetInChildren<Halo>();
    if (torchLight_) baseIntensity_ = torchLight_->intensity;
}

void twinkle::FindFire() {
    for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>()) {
        if (renderer->object->name == "fx_fire") {
            fire_ = renderer;
            // Ends the whole search, so torch materials on renderers later in the list keep their
            // shared material.
            return;
        }
        for (MaterialPtr& material : renderer->model.materials) {
            // A copy, or all torches would flicker as one.
            if (material->name.starts_with("mat_torch_01")) fireSource_ = material = MakeMaterial(*material);
        }
    }
}

void twinkle::OnFrame() {
    if (!fire_) return;
    const Bounds flame = fire_->WorldBounds();
    const float size = glm::length(flame.Size());
    if (torchLight_) {
        torchLight_->object->SetPosition(Lerp(torchLight_->object->Position(), flame.Center(), kPullToFlame));
        // Adds to the intensity stored at the start, as adding to the current one would grow
        // without end.
        torchLight_->intensity = baseIntensity_ + size;
    }
    // A flame 3 metres across its bounds glows at 2.3 + 1 = 3.3.
    const float glow = kBaseGlow + kGlowPerMetre * size;
    if (fireSource_) fireSource_->glow = {glow, glow, glow, glow};
}
