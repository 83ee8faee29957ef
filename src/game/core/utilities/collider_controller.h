#pragma once

#include "engine/physics/collider.h"

// Keeps colliders off until a moment after its object is first shown.
class ColliderController final : public Component {
public:
    std::vector<Ref<Collider>> colliders;

    void DelayColliderOn() { SetColliders(true); }

private:
    static constexpr float kDelay = 0.5f; // seconds

    void OnInit() override { SetColliders(false); }
    void OnEnable() override { CallAfter(kDelay, {this, &ColliderController::DelayColliderOn}); }
    void SetColliders(bool enabled) {
        for (const Ref<Collider>& collider : colliders) collider->SetEnabled(enabled);
    }
};
