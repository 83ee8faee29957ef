/*
 * Gives game code its handle on a physics body: the settings live here, while velocities and
 * forces live in the Bullet body inside the proxy. Changes to mass, frozen axes or kinematic state
 * are only noted, for the proxy to take over in its next Rebuild; velocities and forces go
 * straight to Bullet and wake the body. What depends on the colliders or the object's pose is read
 * through Current, which brings the proxy up to date first.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation/simulation.h"

namespace {

// Bullet takes a mass of zero for a body that cannot be moved, so a mass has to stay above it.
constexpr float kLightest = 0.001f; // kg

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// Everything is applied as a force that lasts for one step.
Vec3 OverOneStep(Vec3 amount, ForceMode mode) {
    // Bullet multiplies a force by the step's length, which cancels this division. With a step of
    // 0.02 s, an impulse of 3 N s would become 150 N, and 150 * 0.02 is 3 again.
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange ? amount / Time::kPhysicsStep
                                                                           : amount;
}

// One bad number would spread to everything that the body touches.
bool Usable(Vec3 value, const RigidBody& body) {
    if (!IsFinite(value))
        Log::Error("{} was given a force or velocity that is no number", body.object->Path());
    return IsFinite(value) && !body.Kinematic();
}

} // namespace

// The proxy exists from here on, so the other methods use it without a null check, even before the
// body is enabled. It is made before mass_ is set, so its constructor must only keep the reference
// and read nothing from the owner.
RigidBody::RigidBody(float mass)
    : proxy_(std::make_unique<BodyProxy>(*this)), mass_(std::max(mass, kLightest)) {}
// The simulation holds plain pointers to the proxy, so it has to leave before it is freed. After
// OnDisable this does nothing more.
RigidBody::~RigidBody() { proxy_->Leave(); }

void RigidBody::OnEnable() { proxy_->Join(); }
void RigidBody::OnDisable() { proxy_->Leave(); }
// Every body runs this in each step, though only the first does anything, so it does not look at its proxy.
void RigidBody::OnPhysicsStep() { Global<Simulation>().ShowTruePoses(); }
void RigidBody::OnMoved() { proxy_->NoteMoved(); }

void RigidBody::OnReparented() {
    if (proxy_->simulation) proxy_->simulation->bodiesInOrder = false;
}

BodyProxy& RigidBody::Current() const {
    if (proxy_->simulation) {
        // Sync comes before Pull. A body that is not running has no simulation to follow, and its
        // proxy is returned as it is.
        proxy_->simulation->Sync();
        proxy_->Pull();
    }
    return *proxy_;
}

void RigidBody::SetMass(float mass) {
    if (std::exchange(mass_, std::max(mass, kLightest)) != mass_) proxy_->NoteChange();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    // Speed, gathered forces and a waiting target belong to the old way of moving and must not
    // carry over.
    proxy_->Halt();
    proxy_->NoteChange();
    proxy_->ReviewColliders();
}

void RigidBody::SetUseGravity(bool use) {
    if (std::exchange(gravity_, use) == use) return;
    proxy_->ApplyGravity();
    // A sleeping body would otherwise hang where it is after its gravity is switched on.
    Wake();
}

void RigidBody::Freeze(glm::bvec3 position, glm::bvec3 rotation) {
    frozenPosition_ = position;
    frozenRotation_ = rotation;
    proxy_->NoteChange();
}

Vec3 RigidBody::CenterOfMass() const { return centerOfMass_.value_or(Current().center); }
Vec3 RigidBody::WorldCenterOfMass() const { return object->Position() + object->Rotation() * CenterOfMass(); }
// For a kinematic body without a set inertia this is zero, as WeighParts gives Bullet none.
Vec3 RigidBody::Inertia() const { return inertia_.value_or(FromBullet(Current().body.getLocalInertia())); }

void RigidBody::SetCenterOfMass(std::optional<Vec3> center) {
    if (std::exchange(centerOfMass_, center) != center) proxy_->NoteChange();
}

void RigidBody::SetInertia(std::optional<Vec3> inertia) {
    if (std::exchange(inertia_, inertia) != inertia) proxy_->NoteChange();
}

Vec3 RigidBody::Velocity() const { return FromBullet(proxy_->body.getLinearVelocity()); }
Vec3 RigidBody::AngularVelocity() const { return FromBullet(proxy_->body.getAngularVelocity()); }
Vec3 RigidBody::VelocityAt(Vec3 point) const {
    // Turning at 2 rad/s about y, a point 3 m along x from the centre gains (0, 2, 0) x (3, 0, 0)
    // = (0, 0, -6).
    return Velocity() + glm::cross(AngularVelocity(), point - WorldCenterOfMass());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Setting the velocity that it already has does not wake the body, so code that repeats this
    // in every step still lets it sleep.
    if (!Usable(velocity, *this) || velocity == Velocity()) return;
    proxy_->body.setLinearVelocity(ToBullet(velocity));
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!Usable(velocity, *this) || velocity == AngularVelocity()) return;
    proxy_->body.setAngularVelocity(ToBullet(velocity));
    Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!Running() || !Usable(force, *this) || force == Vec3(0)) return;
    Current().body.applyCentralForce(ToBullet(OverOneStep(force, mode) * (IgnoresMass(mode) ? mass_ : 1)));
    Wake();
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    // The amount is already a plain force here, so AddTorque gets its default mode and does not
    // scale it a second time.
    AddTorque(
        glm::cross(point - WorldCenterOfMass(), OverOneStep(force, mode) * (IgnoresMass(mode) ? mass_ : 1)));
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Running() || !Usable(torque, *this) || torque == Vec3(0)) return;
    // Inertia is given by the object's axes, so the torque is turned into them, scaled axis by
    // axis and turned back.
    if (IgnoresMass(mode)) torque = object->DirectionToWorld(object->DirectionToLocal(torque) * Inertia());
    Current().body.applyTorque(ToBullet(OverOneStep(torque, mode)));
    Wake();
}

void RigidBody::MovePosition(Vec3 position) {
    if (!kinematic_ || !Running()) return object->SetPosition(position);
    BodyProxy& proxy = Current();
    // A target that is already waiting keeps its rotation, so MovePosition and MoveRotation in the
    // same step combine.
    proxy.target = Pose{position, proxy.target.value_or(proxy.current).rotation};
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!kinematic_ || !Running()) return object->SetRotation(rotation);
    BodyProxy& proxy = Current();
    proxy.target = Pose{proxy.target.value_or(proxy.current).position, glm::normalize(rotation)};
}

bool RigidBody::Sleeping() const { return !proxy_->body.isActive(); }

void RigidBody::Sleep() {
    // Current may take in a move of the object and wake the body by it, so it must run before the
    // body is put to sleep.
    Current().Halt();
    proxy_->body.forceActivationState(ISLAND_SLEEPING);
}

// Without its force flag, activate leaves a kinematic body as it is.
void RigidBody::Wake() { proxy_->body.activate(); }
