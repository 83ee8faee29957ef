#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// Pulls the body on its object back once it has left the triggers of a layer.
class ForceToAcessibleVolume final : public Component, public TriggerListener {
public:
    float maxForce = 0;         // N
    float distanceExponent = 1; // The force is the distance to this power.
    int accesibleVolumeLayer = 0;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void Pull(Vec3 position);

    Ref<RigidBody> rigidbody_;
    Vec3 lastContactNormal_, lastContanctPosition_, previousPosition_;
    bool outsideVolume_ = false;
};
