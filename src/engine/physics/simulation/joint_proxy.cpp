/*
 * Turns a joint's settings into a Bullet constraint and takes it away again. Join comes first, for
 * it sets the simulation that Tighten and Loosen work on. Tighten may then be called before each
 * step: it returns at once while a constraint stands, and tries anew next time if the bodies
 * weren't ready. Loosen drops the constraint but not `rest`, so the next Tighten restores the same
 * relation.
 */
#include "engine/physics/simulation/joint_proxy.h"

#include "engine/physics/simulation/simulation.h"

namespace {

constexpr int kSolverPasses = 30;  // A light door on a heavy car needs more than contacts do.
constexpr float kStiffness = 0.6f; // share of a joint's error that a step takes away

BodyProxy* Running(Ref<RigidBody> body) {
    return body && BodyProxy::Of(*body).simulation ? &BodyProxy::Of(*body) : nullptr;
}

btTransform FrameOf(const JointSettings& settings, Vec3 scale) {
    const Vec3 x = Normalized(settings.axis);
    Vec3 z = Normalized(glm::cross(x, settings.secondaryAxis));
    if (z == Vec3(0)) z = Normalized(glm::cross(x, Vec3(x.y, x.z, -x.x)));
    return ToBullet(Pose{settings.anchor * scale, LookRotation(z, glm::cross(z, x))});
}

// Bullet places a body's origin at its center of mass, so a frame given from the object has to be
// shifted. Without a body the frame is the world's and stays as it is.
btTransform FromCenterOfMass(const BodyProxy* body, btTransform frame) {
    if (body) frame.getOrigin() -= ToBullet(body->center);
    return frame;
}

} // namespace

void JointProxy::Join() {
    simulation_ = &Global<Simulation>();
    simulation_->joints.push_back(this);
}

void JointProxy::Leave() {
    if (!simulation_) return;
    // Has to run while `simulation_` is still set, since Loosen removes the constraint through it.
    Loosen();
    std::erase(std::exchange(simulation_, nullptr)->joints, this);
}

bool JointProxy::Holds(const BodyProxy& body) const {
    return constraint_ &&
           (&constraint_->getRigidBodyA() == &body.body || &constraint_->getRigidBodyB() == &body.body);
}

void JointProxy::Loosen() {
    if (!constraint_) return;
    // A sleeping body that only the joint held up would otherwise go on hanging there.
    constraint_->getRigidBodyA().activate();
    constraint_->getRigidBodyB().activate();
    simulation_->dynamics.removeConstraint(constraint_.get());
    constraint_ = nullptr;
}

void JointProxy::Tighten() {
    if (constraint_) return;
    BodyProxy *own = Running(owner.object->Get<RigidBody>()), *other = Running(owner.Connected());
    // A connected body that was assigned but isn't running makes the joint wait, rather than tie
    // the object to the world.
    if (!own || own == other || (!other && owner.Connected().GetHandle().Assigned())) return;
    // Taken only once, so that an error present when the constraint is remade doesn't become the
    // new rest. Unrotated, with the other at (2, 0, 0) and this one at (5, 1, 0), it is (3, 1, 0).
    if (!rest) rest = ToBullet(other ? other->current : Pose()).inverseTimes(ToBullet(own->current));
    if (!own->Dynamic() && !(other && other->Dynamic())) return;
    if (!other && !ground_) ground_ = std::make_unique<btRigidBody>(0, nullptr, nullptr);

    const JointSettings& settings = owner.Settings();
    const btTransform frame = FrameOf(settings, owner.object->WorldScale());
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(other ? other->body : *ground_, own->body,
                                                                   FromCenterOfMass(other, *rest * frame),
                                                                   FromCenterOfMass(own, frame));
    for (int axis = 0; axis < 3; ++axis) {
        constraint_->setLimit(axis, settings.linear[axis].low, settings.linear[axis].high);
        // The library counts angles the other way round.
        constraint_->setLimit(3 + axis, -settings.angular[axis].high * kRadiansPerDegree,
                              -settings.angular[axis].low * kRadiansPerDegree);
    }
    for (int axis = 0; axis < 6; ++axis) constraint_->setParam(BT_CONSTRAINT_STOP_ERP, kStiffness, axis);
    constraint_->setOverrideNumSolverIterations(kSolverPasses);
    // The library's flag says whether to disable collisions, hence the negation.
    simulation_->dynamics.addConstraint(constraint_.get(), !settings.bodiesCollide);
    if (other && !settings.bodiesCollide) simulation_->ForgetContacts(*own);
    own->body.activate();
}
