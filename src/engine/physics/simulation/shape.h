#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/bullet_maths.h"

// A collider's form at one scale.
class Shape {
public:
    // Null for a mesh collider without triangles.
    static std::shared_ptr<Shape> Of(const Collider& collider, Vec3 scale, bool mustBeConvex);

    btCollisionShape& Solid() const { return *solid_; }
    // Null for a convex shape.
    btBvhTriangleMeshShape* Triangles() const {
        return triangles_ ? static_cast<btBvhTriangleMeshShape*>(solid_.get()) : nullptr;
    }
    // From the collider's object, in metres along its axes.
    Vec3 Offset() const { return offset_; }
    // Turns a triangle's number in the whole mesh into its section and its number there.
    std::pair<int, int> Locate(int triangle) const;

private:
    void MakeHull(const Geometry& geometry, Vec3 scale);
    void MakeTriangles(const Geometry& geometry, Vec3 scale);

    Vec3 offset_;
    std::vector<Vec3> vertices_;
    std::vector<int> indices_, sectionStarts_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btCollisionShape> solid_;
};

inline Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 low, high;
    shape.getAabb(transform, low, high);
    return {FromBullet(low), FromBullet(high)};
}
