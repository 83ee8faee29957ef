/*
 * Runs the library's step while visiting the bodies that are not static instead of all colliders.
 * BodiesInOrder supplies the same sequence to the bounds update and to both halves of the island
 * work, which number bodies by their place in it.
 */
#include "engine/physics/simulation/dynamics.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

Dynamics::Dynamics(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                   btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The base class built its manager in aligned memory, so it is destroyed and freed by hand.
    // Clearing the ownership flag keeps the base destructor from freeing a member.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
    setForceUpdateAllAabbs(false);
}

// What is not a moving body starts out as the library would leave it after each step.
void Dynamics::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    if (btRigidBody::upcast(object) && !object->isStaticObject()) return;
    // The same tag and companion that storeIslandActivationState gives kinematic bodies. Nothing
    // visits fixed objects later, so they are set once here.
    object->setIslandTag(-1);
    object->setCompanionId(-2);
    object->setHitFraction(1);
}

const std::vector<btRigidBody*>& Dynamics::BodiesInOrder() {
    inOrder_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) inOrder_.push_back(m_nonStaticRigidBodies[i]);
    // The list of bodies may differ in order from the list of colliders, so it is sorted by place
    // in the latter.
    std::ranges::sort(inOrder_, {}, &btCollisionObject::getWorldArrayIndex);
    return inOrder_;
}

void Dynamics::updateAabbs() {
    if (getForceUpdateAllAabbs()) return btDiscreteDynamicsWorld::updateAabbs();
    for (btRigidBody* body : BodiesInOrder()) {
        if (body->isActive()) updateSingleAabb(body);
    }
}

void Dynamics::Islands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int index = 0;
    for (btRigidBody* body : dynamics_.BodiesInOrder()) {
        // Kinematic bodies take no number, so they join no islands together: a moving, a kinematic
        // and a moving body give 0, none and 1.
        if (!body->isStaticOrKinematicObject()) body->setIslandTag(index++);
        body->setCompanionId(-1);
        body->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void Dynamics::Islands::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (btRigidBody* body : dynamics_.BodiesInOrder()) {
        if (body->isStaticOrKinematicObject()) {
            body->setIslandTag(-1);
            body->setCompanionId(-2);
            continue;
        }
        body->setIslandTag(getUnionFind().find(index));
        // The library later reads this field as the body's index in the world's list when it
        // builds the islands. The count must therefore run exactly as in updateActivationState.
        getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
        body->setCompanionId(-1);
        ++index;
    }
}
