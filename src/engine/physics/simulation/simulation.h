#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/simulation/collider_tree.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/joint_proxy.h"
#include "engine/physics/simulation/touches.h"

// The application's one physical world. The library moves the bodies; queries and triggers go through trees
// of our own, which hold each collider by itself.
class Simulation {
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;

public:
    Simulation();

    // Takes over all noted changes of colliders and bodies.
    void Sync();
    // Takes the objects from their drawn poses back to the true ones.
    void ShowTruePoses();

    void WakeWithin(const Bounds& bounds) const;
    void ForgetContacts(BodyProxy& body);
    void LoosenJoints(const BodyProxy& body) const;
    // Nothing refers to the body afterwards.
    void Release(BodyProxy& body);

    template <class Reaches, class Visit>
    void Search(const Reaches& reaches, const Visit& visit) const {
        ofWorld.Search(reaches, visit);
        ofBodies.Search(reaches, visit);
    }

    Dynamics dynamics{&dispatcher_, &broadphase_, &solver_, &configuration_};
    ColliderTree ofWorld, ofBodies;
    ColliderTree triggers{&ColliderProxy::triggerLeaf}; // also in one of the two above
    std::vector<ColliderProxy*> changedColliders;
    // Since touches were last gathered: the colliders that were refreshed or otherwise changed, the serials
    // of those that left, and whether all have to be looked at anew.
    std::vector<ColliderProxy*> stirred;
    std::vector<std::uint32_t> gone;
    bool allStirred = false;
    std::vector<BodyProxy*> bodies, changedBodies;
    bool bodiesInOrder = true; // each after those above it
    std::vector<JointProxy*> joints;
    std::array<std::uint32_t, 32> layersApart{};
    std::uint32_t lastSerial = 0;

private:
    void Step();
    void Interpolate();
    void Pull();
    void Show(float blend);

    Touches touches_;
    bool interpolated_ = false;
};
