#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

// The library's world of bodies, which moves them. The fixed colliders of a town outnumber the bodies many
// times, and where the library would look at every collider in each step, this passes over them: they never
// wake, and keep what they were given when they were added.
class Dynamics : public btDiscreteDynamicsWorld {
public:
    Dynamics(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
             btCollisionConfiguration* configuration);

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;

private:
    // Does in each step what the library's own does, but to the bodies alone.
    class Islands : public btSimulationIslandManager {
    public:
        explicit Islands(Dynamics& dynamics) : dynamics_(dynamics) {}

        void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
        void storeIslandActivationState(btCollisionWorld* world) override;

    private:
        Dynamics& dynamics_;
    };

    // Kinematic bodies get their velocities from BodyProxy.
    void saveKinematicState(btScalar) override {}
    void updateAabbs() override;
    // In the order of the library's list of colliders, which its steps follow.
    const std::vector<btRigidBody*>& BodiesInOrder();

    Islands islands_{*this};
    std::vector<btRigidBody*> inOrder_;
};
