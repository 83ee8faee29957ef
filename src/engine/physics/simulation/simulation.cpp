/*
 * Runs the physics step and shows its results on the objects. Step takes objects back to their
 * true poses, takes over noted changes, moves the bodies, and then gathers and reports touches.
 * Between steps Interpolate shows blended poses, and `interpolated_` notes that these have to be
 * undone before anything relies on the true ones.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/scene/frame_loop.h"

namespace {

constexpr float kWakeMargin = 0.1f; // metres
constexpr float kLeastBounceSpeed = 1;

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

} // namespace

Simulation::Simulation() {
    Touches::InstallHooks();
    btContactSolverInfo& solving = dynamics.getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0; // Parting two bodies gives them no speed.
    solving.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;

    Global<FrameLoop>().At(Phase::Simulate) += {this, &Simulation::Step};
    Global<FrameLoop>().At(Phase::Interpolate) += {this, &Simulation::Interpolate};
}

void Simulation::Sync() {
    if (changedColliders.empty() && changedBodies.empty()) return;
    for (ColliderProxy* collider : changedColliders) collider->Refresh();
    changedColliders.clear();
    for (BodyProxy* body : changedBodies) body->Rebuild();
    changedBodies.clear();
    ofBodies.Balance();
    triggers.Balance();
    if (ofWorld.Balance()) broadphase_.optimize();
}

void Simulation::Step() {
    ShowTruePoses();
    Sync();
    Pull();
    // After Sync, since changes there may have loosened joints that this step needs.
    for (JointProxy* joint : joints) joint->Tighten();
    for (BodyProxy* body : bodies) body->BeforeStep();
    // With 0 substeps Bullet makes a single step of just this length.
    dynamics.stepSimulation(Time::kPhysicsStep, 0);
    for (BodyProxy* body : bodies) body->AfterStep();
    Show(1);
    // Takes over changes noted during the step, before touches are gathered from the trees.
    Sync();
    touches_.Gather(*this);
    touches_.Report(*this);
}

void Simulation::Interpolate() {
    Pull();
    Show(Time::PhysicsBlend());
    interpolated_ = true;
}

void Simulation::ShowTruePoses() {
    if (!std::exchange(interpolated_, false)) return;
    Pull();
    Show(1);
}

void Simulation::Pull() {
    for (BodyProxy* body : bodies) body->Pull();
}

void Simulation::Show(float blend) {
    // Sorts by depth so that a parent is shown before its children, whose poses depend on it.
    // Anything that upsets this order has to clear the flag.
    if (!std::exchange(bodiesInOrder, true)) {
        for (BodyProxy* body : bodies) body->depth = DepthOf(*body->owner.object);
        std::ranges::stable_sort(bodies, {}, &BodyProxy::depth);
    }
    for (BodyProxy* body : bodies) body->Show(blend);
}

void Simulation::WakeWithin(const Bounds& bounds) const {
    ofBodies.Within({bounds.min - kWakeMargin, bounds.max + kWakeMargin},
                    [](const ColliderProxy& near) { near.body->body.activate(); });
}

void Simulation::ForgetContacts(BodyProxy& body) {
    // Cleans the pairs but leaves them in the cache, so contacts are found afresh in the next
    // step.
    broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(body.body.getBroadphaseHandle(), &dispatcher_);
}

// Loosened joints stay in the list, and the next step tightens them again if it can.
void Simulation::LoosenJoints(const BodyProxy& body) const {
    for (JointProxy* joint : joints) {
        if (joint->Holds(body)) joint->Loosen();
    }
}

// LeaveBody has to take the collider out of the body's list, or the loop wouldn't end.
void Simulation::Release(BodyProxy& body) {
    LoosenJoints(body);
    while (!body.colliders.empty()) body.colliders.back()->LeaveBody();
}
