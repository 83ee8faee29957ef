/*
 * Answers casts and overlap tests against the colliders, and keeps the rules on which of them
 * meet. A cast becomes a Sweep and an overlap test a Piece with its bounds; both go through Scan,
 * which brings the simulation up to date, searches the colliders of the world and of the bodies,
 * and passes on those that the filter admits. The two rule setters write to layer masks and ignore
 * lists instead, on both sides of a pair, and then note a change on the bodies concerned.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/simulation.h"

namespace {

using Found = std::vector<Ref<Collider>>;

// reaches judges bounds, visit receives the colliders that remain. The two may share state, as in
// Nearest, where a hit narrows what is still reached.
template <class Reaches, class Visit>
void Scan(const QueryFilter& filter, const Reaches& reaches, const Visit& visit) {
    auto& simulation = Global<Simulation>();
    simulation.Sync();
    const RigidBody* except = filter.except.Get();
    const auto each = [&](const ColliderProxy& collider) {
        // The shift binds tighter than the &, so this reads the collider's own bit: under the
        // default mask, layer 2 gives 0 and is passed over, while layer 3 gives 1.
        if (!(filter.layers >> collider.layer & 1) || (collider.trigger && !filter.triggers)) return;
        if (!collider.body || &collider.body->owner != except) visit(collider);
    };
    if (!filter.bodiesOnly) simulation.ofWorld.Search(reaches, each);
    simulation.ofBodies.Search(reaches, each);
}

std::optional<RayHit> Nearest(Sweep sweep, const QueryFilter& filter) {
    std::optional<RayHit> nearest;
    Scan(
        filter, [&](const Bounds& bounds) { return sweep.Reaches(bounds); },
        [&](const ColliderProxy& collider) {
            sweep.Test(collider, nearest);
            // The bounds test reads this same sweep, so after a hit at 3 m in a 10 m cast, the
            // rest of the search need only look 3 m far.
            if (nearest) sweep.ShortenTo(nearest->distance);
        });
    return nearest;
}

std::optional<RayHit> Cast(const Piece& piece, Vec3 direction, float distance, const QueryFilter& filter) {
    direction = Normalized(direction);
    // A direction without length leads nowhere, so such a cast reports no hit.
    if (direction == Vec3(0)) return std::nullopt;
    return Nearest({piece, direction, std::min(distance, Physics::kUnlimited)}, filter);
}

// Without a list, it only tells whether there is any.
bool Overlap(const Piece& piece, const QueryFilter& filter, Found* found) {
    if (found) found->clear();
    const Bounds region = BoundsOf(piece.shape, piece.transform);
    bool any = false;
    // Scan cannot be stopped from inside. When only a yes or no is wanted, the bounds test
    // therefore refuses everything after the first overlap, which cuts the rest of the search
    // short.
    Scan(
        filter, [&](const Bounds& bounds) { return (found || !any) && bounds.Intersects(region); },
        [&](const ColliderProxy& collider) {
            if (!Overlaps(piece, collider)) return;
            any = true;
            if (found) found->push_back(collider.collider);
        });
    return any;
}

// A piece refers to its shape, so these are used within the expression that makes them.
struct Sphere : btSphereShape {
    Sphere(Vec3 at, float radius) : btSphereShape(radius), center(at) {}
    operator Piece() const { return {*this, ToBullet(Pose{center, {}})}; }
    Vec3 center;
};

struct Capsule : btCapsuleShape {
    // Bullet's capsule stands along y, and its height counts only the stretch between the cap
    // centres. From (0, 1, 0) to (0, 3, 0) with radius 0.5, the height is 2, the middle (0, 2, 0)
    // and the whole length 3. Equal ends give no direction to turn to.
    Capsule(Vec3 from, Vec3 to, float radius)
        : btCapsuleShape(radius, glm::distance(from, to)),
          pose{(from + to) / 2.f, from == to ? Quat() : FromToRotation(kUp, to - from)} {}
    operator Piece() const { return {*this, ToBullet(pose)}; }
    Pose pose;
};

struct Box : btBoxShape {
    // Bullet takes half extents: a size of (2, 1, 4) becomes (1, 0.5, 2).
    Box(const Pose& at, Vec3 size) : btBoxShape(ToBullet(size / 2.f)), pose(at) {}
    operator Piece() const { return {*this, ToBullet(pose)}; }
    Pose pose;
};

} // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float distance, const QueryFilter& filter) {
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3(0)) return std::nullopt;
    return Nearest({Ray{ray.origin, direction}, std::min(distance, kUnlimited)}, filter);
}

void Physics::RaycastAll(const Ray& ray, float distance, std::vector<RayHit>& hits,
                         const QueryFilter& filter) {
    hits.clear();
    const Sweep sweep(Ray{ray.origin, Normalized(ray.direction)}, std::min(distance, kUnlimited));
    Scan(
        filter, [&](const Bounds& bounds) { return sweep.Reaches(bounds); },
        [&](const ColliderProxy& collider) {
            // Each collider starts with an empty hit and the sweep keeps its full length, so a
            // near collider does not hide those behind it.
            std::optional<RayHit> hit;
            sweep.Test(collider, hit);
            if (hit) hits.push_back(*hit);
        });
    std::ranges::sort(hits, {}, &RayHit::distance);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float distance,
                                          const QueryFilter& filter) {
    return Cast(Sphere(ray.origin, radius), ray.direction, distance, filter);
}

std::optional<RayHit> Physics::CapsuleCast(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance,
                                           const QueryFilter& filter) {
    return Cast(Capsule(from, to, radius), direction, distance, filter);
}

std::optional<RayHit> Physics::BoxCast(const Pose& pose, Vec3 size, Vec3 direction, float distance,
                                       const QueryFilter& filter) {
    return Cast(Box(pose, size), direction, distance, filter);
}

bool Physics::CheckSphere(Vec3 center, float radius, const QueryFilter& filter) {
    return Overlap(Sphere(center, radius), filter, nullptr);
}

bool Physics::CheckCapsule(Vec3 from, Vec3 to, float radius, const QueryFilter& filter) {
    return Overlap(Capsule(from, to, radius), filter, nullptr);
}

bool Physics::CheckBox(const Pose& pose, Vec3 size, const QueryFilter& filter) {
    return Overlap(Box(pose, size), filter, nullptr);
}

void Physics::OverlapSphere(Vec3 center, float radius, Found& found, const QueryFilter& filter) {
    Overlap(Sphere(center, radius), filter, &found);
}

void Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, Found& found, const QueryFilter& filter) {
    Overlap(Capsule(from, to, radius), filter, &found);
}

void Physics::OverlapBox(const Pose& pose, Vec3 size, Found& found, const QueryFilter& filter) {
    Overlap(Box(pose, size), filter, &found);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    auto& simulation = Global<Simulation>();
    // A set bit means apart, and both masks must agree. Parting layers 1 and 3 sets bit 3 in the
    // mask of 1 and bit 1 in the mask of 3.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        std::uint32_t& apart = simulation.layersApart.at(layer);
        apart = collide ? apart & ~(1u << other) : apart | 1u << other;
    }
    for (BodyProxy* body : simulation.bodies) body->NoteChange(); // which drops the contacts that they have
    simulation.allStirred = true;
}

void Physics::IgnorePair(Collider& a, Collider& b, bool ignore) {
    // Asking for what already holds costs no rebuild of the bodies.
    if (ColliderProxy::Of(a).Ignores(ColliderProxy::Of(b)) == ignore) return;
    for (const auto& [collider, other] : {std::pair(Ref(a), Ref(b)), std::pair(Ref(b), Ref(a))}) {
        ColliderProxy& proxy = ColliderProxy::Of(*collider);
        // The other collider is taken out even when it is about to be added, so it is listed once
        // at most. Entries whose collider is gone are dropped along the way.
        std::erase_if(proxy.ignored, [&](Ref<Collider> each) { return !each || each == other; });
        if (ignore) proxy.ignored.push_back(other);
        if (proxy.body) proxy.body->NoteChange();
        if (proxy.simulation) proxy.Stir();
    }
}
