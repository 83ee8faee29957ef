/*
 * Keeps the simulation's record of a collider in step with the scene. Changes are gathered by
 * Note, which queues the proxy once, and are applied by Refresh. That either moves the proxy in
 * place through Follow, or takes it out and puts it back through Detach and Attach when its body
 * or shape is another. A set leaf marks a proxy that is attached, and the body decides which tree
 * holds it.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include "engine/physics/simulation/simulation.h"

namespace {

constexpr float kUnchanged = 1e-5f;

// An exact comparison is enough here because PoseInBody gives the same digits as long as the local
// poses stay the same.
bool Differ(const Pose& a, const Pose& b) { return a.position != b.position || a.rotation != b.rotation; }

bool Rides(const BodyProxy* rider, const BodyProxy* carrier) {
    return rider && carrier && rider->owner.Kinematic() &&
           rider->owner.object->IsWithin(*carrier->owner.object);
}

} // namespace

void ColliderProxy::Join() {
    simulation = &Global<Simulation>();
    // A fresh serial sets this stay apart from earlier ones of the same collider.
    serial = ++simulation->lastSerial;
    Note(kReparented);
}

void ColliderProxy::Leave() {
    if (!simulation) return;
    // Has to come first, as it still needs the simulation, the body and the trigger flag.
    Detach();
    if (changes_) std::erase(simulation->changedColliders, this);
    if (std::exchange(stirred, false)) std::erase(simulation->stirred, this);
    simulation->gone.push_back(serial);
    // A reshaping that was noted but not applied must not be lost, so the old shape is dropped;
    // otherwise it is kept for the next Join.
    if (changes_ & kReshaped) shape = nullptr;
    changes_ = 0;
    simulation = nullptr;
    serial = 0;
}

void ColliderProxy::LeaveBody() {
    Stir();
    Detach();
    Note(kReparented);
}

void ColliderProxy::Note(Change change) {
    if (!simulation) {
        // Outside the simulation a move or a new parent needs no note, since Join has the pose and
        // body read again, but a stale shape would be reused.
        if (change == kReshaped) shape = nullptr;
        return;
    }
    // Queued at the first change only: a move and then a reshaping give 1 | 4 = 5 and a single
    // entry.
    if (changes_ == 0) simulation->changedColliders.push_back(this);
    changes_ |= change;
}

void ColliderProxy::Refresh() {
    Stir();
    // The search for a body is skipped for a mere move. A proxy without a leaf has no body to go
    // by, so it searches again.
    BodyProxy* const newBody = changes_ & kReparented || !leaf ? FindBody() : body;
    const bool reshaped = NeedsNewShape(newBody);
    changes_ = 0;
    if (leaf && !reshaped && newBody == body) return Follow();

    // Must run before the trigger flag and body are replaced, as their old values tell where the
    // proxy has to be removed.
    Detach();
    body = newBody;
    // Keeps the layer within 0 to 31, fit for the shift in Meets: layer 33 becomes 1.
    layer = collider.object->Layer() & 31;
    trigger = collider.IsTrigger();
    if (reshaped) {
        scale_ = collider.object->WorldScale();
        shape = Shape::Of(collider, scale_, trigger || (body && !body->owner.Kinematic()));
    }
    if (shape) Attach();
    else body = nullptr;
}

void ColliderProxy::Stir() {
    if (!std::exchange(stirred, true)) simulation->stirred.push_back(this);
}

bool ColliderProxy::NeedsNewShape(const BodyProxy* newBody) const {
    // Triangles are given up once the collider belongs to a body that is not kinematic.
    return !shape || changes_ & kReshaped ||
           glm::distance(scale_, collider.object->WorldScale()) > kUnchanged ||
           (shape->Triangles() && newBody && !newBody->owner.Kinematic());
}

BodyProxy* ColliderProxy::FindBody() const {
    const Ref<RigidBody> found = collider.Body();
    // A body that is not in the simulation counts as none, so its collider is treated as fixed.
    return found && BodyProxy::Of(*found).simulation ? &BodyProxy::Of(*found) : nullptr;
}

// From the local poses, which unlike the world's do not waver in their last digits as the body moves.
Pose ColliderProxy::PoseInBody() const {
    Pose pose{shape->Offset(), {}};
    // Climbs from the collider to the body, whose object must be above it or the same. With a
    // local position of (0, 1, 0) under a parent scaled by 2, the offset grows by (0, 2, 0).
    for (Ref<Object> at = collider.object; at != body->owner.object; at = at->Parent()) {
        pose = {at->LocalPosition() * at->Parent()->WorldScale() + at->LocalRotation() * pose.position,
                at->LocalRotation() * pose.rotation};
    }
    return pose;
}

void ColliderProxy::Place() {
    const Pose pose = collider.object->WorldPose();
    placed.setWorldTransform(ToBullet(Pose{pose.position + pose.rotation * shape->Offset(), pose.rotation}));
    bounds = BoundsOf(shape->Solid(), Transform());
}

void ColliderProxy::Follow() {
    const Bounds before = bounds;
    Place();
    Tree().Update(*this);
    if (trigger) return simulation->triggers.Update(*this);
    if (!body) {
        simulation->dynamics.updateSingleAabb(&placed);
        // Wakes bodies around the old place too, since one that rested on this collider has lost
        // its support.
        simulation->WakeWithin(before);
        simulation->WakeWithin(bounds);
    } else if (const Pose pose = PoseInBody(); Differ(pose, inBody)) {
        inBody = pose;
        body->MovePart(*this);
    }
}

void ColliderProxy::Attach() {
    shape->Solid().setUserPointer(this);
    placed.setCollisionShape(&shape->Solid());
    Place();
    Tree().Add(*this);
    if (body) body->colliders.push_back(this);
    if (trigger) {
        simulation->triggers.Add(*this);
    } else if (body) {
        // Set before AddPart, so that the body finds the current pose in the proxy.
        inBody = PoseInBody();
        body->AddPart(*this);
    } else {
        placed.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        placed.forceActivationState(ISLAND_SLEEPING);
        simulation->dynamics.addCollisionObject(&placed, btBroadphaseProxy::StaticFilter,
                                                ~btBroadphaseProxy::StaticFilter);
        simulation->WakeWithin(bounds);
    }
}

void ColliderProxy::Detach() {
    if (!leaf) return;
    // Tree chooses by the body, so this has to precede the line that clears it.
    Tree().Remove(*this);
    if (trigger) simulation->triggers.Remove(*this);
    else if (body) body->RemovePart(*this);
    else simulation->dynamics.removeCollisionObject(&placed);
    if (body) std::erase(std::exchange(body, nullptr)->colliders, this);
    if (!trigger) simulation->WakeWithin(bounds);
}

ColliderTree& ColliderProxy::Tree() const { return body ? simulation->ofBodies : simulation->ofWorld; }

bool ColliderProxy::Meets(const ColliderProxy& other) const {
    // Two fixed colliders both have no body, so they compare equal here and never meet.
    if (body == other.body || simulation->layersApart[layer] >> other.layer & 1 || Ignores(other))
        return false;
    return trigger || other.trigger || !(Rides(body, other.body) || Rides(other.body, body));
}
