#pragma once

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/collider_proxy.h"

// A convex shape somewhere.
struct Piece {
    const btConvexShape& shape;
    btTransform transform;
};

bool Overlaps(const Piece& piece, const ColliderProxy& collider);
Vec3 ClosestPointOn(const ColliderProxy& collider, Vec3 point);

// A ray, or a piece that moves along one, to be tested against colliders.
class Sweep {
public:
    Sweep(const Ray& ray, float distance) : ray_(ray), distance_(distance) { Enclose(); }
    Sweep(const Piece& piece, Vec3 direction, float distance);

    // Searches ask this of every box in the trees that they go through.
    bool Reaches(const Bounds& bounds) const;
    // Replaces `nearest` if the collider is hit before it.
    void Test(const ColliderProxy& collider, std::optional<RayHit>& nearest) const;
    void ShortenTo(float distance) {
        distance_ = distance;
        Enclose();
    }

private:
    void Enclose();
    // Whether the ray passes through the box grown by the piece, no farther than the distance.
    bool PassesThrough(const Bounds& bounds) const;
    std::optional<RayHit> CastRay(const ColliderProxy& collider, float distance) const;
    std::optional<RayHit> CastPiece(const ColliderProxy& collider, float distance) const;
    std::optional<RayHit> Advance(const Piece& obstacle, float distance) const;

    Ray ray_;
    float distance_;
    std::optional<Piece> piece_;
    Vec3 halfSize_; // of the box around the piece
    // Around all that the sweep can reach, grown by far more than any rounding: a box apart from it is out
    // of reach at a glance.
    Bounds reach_;
};

inline bool Sweep::Reaches(const Bounds& bounds) const {
    if (glm::any(glm::greaterThan(bounds.min, reach_.max)) || glm::any(glm::lessThan(bounds.max, reach_.min)))
        return false;
    return PassesThrough(bounds);
}
