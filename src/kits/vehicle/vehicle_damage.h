#pragma once

#include "engine/physics/collider.h"

class MeshRenderer;

// A part of a vehicle that impacts wear down. What it does about that is its own affair.
class LoosePart : public Component {
public:
    float strength = 100;
    bool broken = false;
    Ref<Collider> partCollider; // how near a hit is; without one, its object's position counts

    // After `strength` was lowered.
    virtual void CheckJoint() = 0;
    virtual void OnRepair() = 0;
};

// Turns the knocks that a vehicle's body takes into dents in every Dentable under it and wear on its loose
// parts.
class VehicleDamage final : public Component, public CollisionListener {
public:
    struct Impact {
        Vec3 point, inward;
        float jolt; // m/s by which it changed the vehicle's speed
    };

    std::vector<Ref<LoosePart>> looseParts; // Destroyed ones drop out by themselves.
    Event<const Impact&> struck;            // also by knocks too light to harm

    void Take(const Impact& impact);
    bool Dented() const;
    static void RepairMesh(MeshRenderer& renderer);
    void RepairMeshes();
    void RepairAll();

private:
    void OnCollisionEnter(const Collision& collision) override { Feel(collision); }
    // A second corner of the same wall, or the step in which the push really comes.
    void OnCollisionStay(const Collision& collision) override { Feel(collision); }
    void Feel(const Collision& collision);
    void Wear(LoosePart& part, const Impact& impact) const;
};
