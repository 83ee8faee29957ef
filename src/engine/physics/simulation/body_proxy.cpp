/*
 * Keeps one Bullet body in step with a RigidBody and its object. Changes of parts and settings are
 * only noted, and Rebuild takes them over together. Around each step, BeforeStep sets the
 * velocities and AfterStep reads the new pose; Show then draws the object between previous and
 * current, while Pull goes the other way when something else has moved the object. Those poses and
 * the target are the object's, but Bullet's transform sits at the centre of mass, so each crossing
 * adds or subtracts the rotated centre.
 */
#include "engine/physics/simulation/body_proxy.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/simulation.h"

namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kRestSpeed = 0.08f, kRestSpin = 0.15f; // Slower than this for two seconds, a body sleeps.
constexpr float kLeastGyration = 0.05f;                // metres; thinner things would spin without end
constexpr float kFastest = 200;                        // m/s

float Volume(const Bounds& bounds) { return bounds.Size().x * bounds.Size().y * bounds.Size().z; }
// Bullet multiplies motion by these factors: frozen (true, false, false) becomes (0, 1, 1).
btVector3 Freedom(glm::bvec3 frozen) { return ToBullet(Vec3(glm::not_(frozen))); }

} // namespace

BodyProxy::BodyProxy(RigidBody& of) : owner(of), body(1, nullptr, &compound, btVector3(1, 1, 1)) {
    // Otherwise adding the body to the world would overwrite the gravity that ApplyGravity sets.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kRestSpeed, kRestSpin);
}

void BodyProxy::Join() {
    simulation = &Global<Simulation>();
    simulation->bodies.push_back(this);
    simulation->bodiesInOrder = false;
    // Both step poses start at the object's present one, so the first Show does not blend from a
    // stale place. The simulation must be set before NoteChange, which does nothing without it.
    NoteShown();
    previous = current = shown_;
    NoteChange();
    ReviewColliders();
}

void BodyProxy::Leave() {
    if (!simulation) return;
    simulation->Release(*this);
    // A body that joined but was not yet rebuilt is not in Bullet's world.
    if (body.isInWorld()) simulation->dynamics.removeRigidBody(&body);
    std::erase(simulation->bodies, this);
    std::erase(simulation->changedBodies, this);
    simulation = nullptr;
    changed_ = false;
    target.reset();
    body.clearForces();
}

void BodyProxy::ReviewColliders() const {
    owner.object->VisitTree([](Object& object) {
        object.ForEach<Collider>(
            [](Collider& collider) { ColliderProxy::Of(collider).Note(ColliderProxy::kReparented); });
    });
}

void BodyProxy::AddPart(ColliderProxy& part) {
    parts_.push_back(&part);
    NoteChange();
}

void BodyProxy::RemovePart(ColliderProxy& part) {
    std::erase(parts_, &part);
    NoteChange();
}

// The weight stays where it was, so that a swinging door does not make the body lose its contacts.
void BodyProxy::MovePart(const ColliderProxy& part) {
    // A waiting Rebuild places all parts anyway.
    if (changed_) return;
    // The place in parts_ is also the child's index, since Rebuild adds the children in that order
    // and each change of the list asks for a new Rebuild.
    compound.updateChildTransform(static_cast<int>(std::ranges::find(parts_, &part) - parts_.begin()),
                                  InCompound(part));
    simulation->dynamics.updateSingleAabb(&body);
    simulation->WakeWithin(part.bounds);
}

void BodyProxy::NoteChange() {
    // The flag keeps a body from being listed twice. While it is not running nothing is noted, as
    // Join does so itself.
    if (simulation && !std::exchange(changed_, true)) simulation->changedBodies.push_back(this);
}

btTransform BodyProxy::InCompound(const ColliderProxy& part) const {
    // With the centre of mass at (0, 0.25, 0), a part at (0, 1, 0) of the object lies at (0, 0.75,
    // 0) in the compound.
    return ToBullet(Pose{part.inBody.position - center, part.inBody.rotation});
}

void BodyProxy::Rebuild() {
    changed_ = false;
    simulation->LoosenJoints(*this);
    if (body.isInWorld()) simulation->dynamics.removeRigidBody(&body);

    // Must come before the parts are added, because InCompound uses the centre that is found here.
    WeighParts();
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Adding a child only widens the compound's box, so it is reset while empty; otherwise it
    // would keep the reach of parts that are gone.
    compound.recalculateLocalAabb();
    for (const ColliderProxy* part : parts_) compound.addChildShape(InCompound(*part), &part->shape->Solid());

    const bool kinematic = owner.Kinematic();
    // Must follow WeighParts: Bullet marks a body of zero mass as static, and writing the flags
    // anew removes that mark.
    body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                           (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    body.setLinearFactor(Freedom(owner.frozenPosition_));
    body.setAngularFactor(Freedom(owner.frozenRotation_));
    ApplyGravity();
    // The centre may have shifted, so Bullet's transform changes even where the object stands
    // still.
    PlaceBody();
    // Kinematic bodies join the static group and leave that group out of their mask, so they pair
    // neither with each other nor with anything else in it.
    const int group = kinematic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    simulation->dynamics.addRigidBody(&body, group, kinematic ? ~group : btBroadphaseProxy::AllFilter);
    body.activate(true);
}

// Each part counts as the box around it, all of one density.
void BodyProxy::WeighParts() {
    const auto box = [](const ColliderProxy* part) {
        return BoundsOf(part->shape->Solid(), ToBullet(part->inBody));
    };
    float volume = 0;
    Vec3 moment;
    Bounds whole;
    for (const ColliderProxy* part : parts_) {
        volume += Volume(box(part));
        moment += box(part).Center() * Volume(box(part));
        whole.Add(box(part));
    }
    // Centres are weighted by volume: 1 m³ at x = 0 and 3 m³ at x = 4 balance at x = 3. Without
    // volume it is the object's origin.
    center = owner.centerOfMass_.value_or(volume > 0 ? moment / volume : Vec3(0));
    innerRadius_ = std::min({whole.Size().x, whole.Size().y, whole.Size().z}) / 2;

    // The 0.5 makes a body without volume turn like its mass at 1 m: 1.5 - 0.5 is 1 about each
    // axis.
    Vec3 spread(volume > 0 ? 0 : 0.5f); // mean squared distance from the centre, by axis
    for (const ColliderProxy* part : parts_) {
        const Vec3 size = box(part).Size(), arm = box(part).Center() - center;
        // A box spreads by size²/12 about its own middle, and its distance from the common centre
        // adds arm².
        if (volume > 0) spread += (size * size / 12.f + arm * arm) * (Volume(box(part)) / volume);
    }
    // Only distance across an axis resists turning about it, so each axis leaves out its own
    // share. A cube of 1 m has 1/12 on each, hence 1/6 about each, and 1 kg m² at 6 kg.
    const Vec3 gyration = glm::max(spread.x + spread.y + spread.z - spread, kLeastGyration * kLeastGyration);
    const float mass = owner.Kinematic() ? 0 : owner.Mass();
    body.setMassProps(mass, ToBullet(owner.Kinematic() ? Vec3(0) : owner.inertia_.value_or(gyration * mass)));
}

void BodyProxy::ApplyGravity() {
    body.setGravity(ToBullet(owner.UsesGravity() ? Physics::kGravity : Vec3(0)));
}

void BodyProxy::Halt() {
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.clearForces();
    target.reset();
}

void BodyProxy::PlaceBody() {
    const btTransform transform =
        ToBullet(Pose{current.position + current.rotation * center, current.rotation});
    body.setWorldTransform(transform);
    // Bullet derives a kinematic body's speed from the gap between these two transforms, so
    // setting both keeps a teleport from counting as motion.
    body.setInterpolationWorldTransform(transform);
    body.updateInertiaTensor();
    if (body.isInWorld() && !changed_) simulation->dynamics.updateSingleAabb(&body);
}

void BodyProxy::NoteShown() {
    // Show ends here too, so its own SetPose is not later taken for a move by hand.
    moved_ = false; // The object tells of the next move after this look at it.
    shown_ = owner.object->WorldPose();
    shownRevision_ = owner.object->TransformRevision();
}

// Position and rotation are taken apart: turning a body by hand must not set it back to where it is drawn.
void BodyProxy::Pull() {
    if (!moved_ || owner.object->TransformRevision() == shownRevision_) return;
    const Pose before = shown_;
    NoteShown();
    // If the object is drawn at x = 4.5 while the body is at 5, turning it leaves its position
    // equal to the shown one. Only the rotation is taken, and the body stays at 5.
    const bool shifted = shown_.position != before.position, turned = shown_.rotation != before.rotation;
    // Setting previous as well makes it a jump, with no blending across the gap.
    if (shifted) previous.position = current.position = shown_.position;
    if (turned) previous.rotation = current.rotation = shown_.rotation;
    if (!shifted && !turned) return;
    PlaceBody();
    // Forced, since a plain activate passes over kinematic bodies.
    body.activate(true);
}

// In a step, the library's kinematic flag is the owner's, as the last Rebuild took it over, and it spares a
// look at the owner.
void BodyProxy::BeforeStep() {
    previous = current;
    if (body.isKinematicObject()) AimAtTarget();
    else if (body.isActive()) Damp();
    // Kept because the solver changes the velocities during the step, while VelocityBeforeStep
    // tells what they were on the way in.
    velocityBefore_ = FromBullet(body.getLinearVelocity());
    spinBefore_ = FromBullet(body.getAngularVelocity());
}

// The body stays put during the step, with the velocity that takes it there, like everything that it touches.
void BodyProxy::AimAtTarget() {
    // Without a target these stay zero, which ends the motion of the last step.
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (target) {
        const btTransform end =
            ToBullet(Pose{target->position + target->rotation * center, target->rotation});
        btTransformUtil::calculateVelocity(body.getWorldTransform(), end, kStep, velocity, spin);
        body.activate(true);
    }
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
}

void BodyProxy::Damp() {
    // The factor drops speed along frozen axes. Drag strong enough to bring the share below zero
    // stops the body instead of reversing it.
    const Vec3 velocity =
        FromBullet(body.getLinearVelocity() * body.getLinearFactor()) * Clamp01(1 - owner.drag * kStep);
    const Vec3 spin = FromBullet(body.getAngularVelocity() * body.getAngularFactor()) *
                      Clamp01(1 - owner.angularDrag * kStep);
    body.setLinearVelocity(ToBullet(ClampLength(velocity, kFastest)));
    body.setAngularVelocity(ToBullet(ClampLength(spin, owner.maxAngularSpeed)));
}

void BodyProxy::AfterStep() {
    if (body.isKinematicObject()) {
        if (!target) return body.forceActivationState(ISLAND_SLEEPING);
        // A target serves for one step. The pose is taken from it exactly, not from what Bullet
        // worked out.
        current = *std::exchange(target, std::nullopt);
        PlaceBody();
    } else if (body.isActive()) {
        const Pose pose = FromBullet(body.getWorldTransform());
        // With all turning frozen, the old rotation is kept, so converting Bullet's matrix back
        // adds no rounding. The position below needs the rotation settled first.
        if (body.getAngularFactor() != btVector3(0, 0, 0)) current.rotation = pose.rotation;
        current.position = pose.position - current.rotation * center;
        if (owner.continuous) StopTunnelling();
    }
}

// A step that took the body's core into or through something fixed ends where the core first touched it.
void BodyProxy::StopTunnelling() {
    const Vec3 start = previous.position + previous.rotation * center;
    const Vec3 travel = current.position + current.rotation * center - start;
    const float length = glm::length(travel), core = innerRadius_ / 2;
    // A cube of 1 m has an inner radius of 0.5 and a core of 0.25, so a step of 0.2 m is left
    // alone. This also rules out a length of zero, by which the travel is divided below.
    if (parts_.empty() || length <= core) return;

    const btSphereShape sphere(core);
    const auto blocks = [this](const ColliderProxy& other) {
        const auto meets = [&](const ColliderProxy* part) { return part->Meets(other); };
        // Fixed means anything but a running, non-kinematic body, and one part that meets it is
        // enough.
        return !other.trigger && !(other.body && other.body->Dynamic()) && std::ranges::any_of(parts_, meets);
    };
    std::optional<RayHit> hit;
    Sweep sweep({sphere, ToBullet(Pose{start, {}})}, travel / length, length);
    simulation->Search([&](const Bounds& bounds) { return sweep.Reaches(bounds); },
                       [&](const ColliderProxy& other) {
                           if (blocks(other)) sweep.Test(other, hit);
                       });
    if (!hit) return;
    // Of 1 m travelled with a hit at 0.3 m, 0.7 m is taken back. The velocity stays as it is.
    current.position -= travel * (1 - hit->distance / length);
    PlaceBody();
}

void BodyProxy::Show(float blend) {
    const bool still = previous.position == current.position && previous.rotation == current.rotation;
    if (still && showsCurrent_ && !moved_) return; // as most bodies do, without a look at the owner
    const bool wantsCurrent = still || blend >= 1 || !owner.interpolate;
    const bool carried = moved_ && owner.object->TransformRevision() != shownRevision_; // by a body above it
    // At rest, a kinematic body accepts being carried and takes the object's pose as its own. Any
    // other is put back below to where physics has it.
    if (carried && still && owner.Kinematic()) return Pull();
    if (still && showsCurrent_ && !carried) return;

    // From x = 2 to 4, a blend of 0.25 shows 2.5.
    owner.object->SetPose(wantsCurrent ? current
                                       : Pose{Lerp(previous.position, current.position, blend),
                                              Slerp(previous.rotation, current.rotation, blend)});
    // Stays false after an in-between pose, so a body that has just stopped is still shown once
    // more, at its final pose.
    showsCurrent_ = wantsCurrent;
    NoteShown();
}

Vec3 BodyProxy::VelocityBeforeStep(Vec3 point) const {
    // Measured from the centre of mass at the start of the step, to match the velocities kept
    // there.
    return velocityBefore_ + glm::cross(spinBefore_, point - previous.position - previous.rotation * center);
}
