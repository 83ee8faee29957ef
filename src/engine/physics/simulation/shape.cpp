/*
 * Builds the Bullet shape for a collider at a given scale. Shape::Of makes a hull or a triangle
 * mesh for a mesh collider, and a sphere, capsule or box for the others. Primitives and hulls are
 * built around their own middle, with `offset_` keeping where that lies, while triangles keep
 * their vertices' places.
 */
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace {

constexpr float kSmallest = 0.001f; // metres
constexpr float kBoxRounding = 0.02f, kHullSkin = 0.005f;
constexpr int kHullGrid = 2; // A hull keeps the outermost vertex towards each point of a grid from -2 to 2.

std::unique_ptr<btCollisionShape> Primitive(const Collider& collider, Vec3 scale) {
    // A mirroring scale gives negative sizes, hence the inner abs; the lower limit gives a flat
    // collider some thickness.
    const Vec3 half = glm::max(glm::abs(collider.LocalBounds().Size() * scale) * 0.5f, kSmallest);
    if (dynamic_cast<const SphereCollider*>(&collider))
        return std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));
    if (dynamic_cast<const CapsuleCollider*>(&collider)) {
        // Bullet's capsule height runs between the centres of its caps. Half sizes (0.5, 1, 0.5)
        // give radius 0.5 and height 1, so 2 in all; one wider than tall becomes a sphere.
        const float radius = std::max(half.x, half.z);
        return std::make_unique<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.f));
    }
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet takes a box's margin out of its size, so this changes the rounding and not the
    // extent.
    box->setMargin(std::min(box->getMargin(), kBoxRounding));
    return box;
}

} // namespace

std::shared_ptr<Shape> Shape::Of(const Collider& collider, Vec3 scale, bool mustBeConvex) {
    auto shape = std::make_shared<Shape>();
    if (const auto* meshed = dynamic_cast<const MeshCollider*>(&collider)) {
        if (!meshed->GetMesh() || meshed->GetMesh()->Read().TriangleCount() == 0) return nullptr;
        if (mustBeConvex || meshed->Convex()) shape->MakeHull(meshed->GetMesh()->Read(), scale);
        else shape->MakeTriangles(meshed->GetMesh()->Read(), scale);
    } else {
        shape->offset_ = collider.LocalBounds().Center() * scale;
        shape->solid_ = Primitive(collider, scale);
    }
    return shape;
}

// Needs at least one vertex, which Of has made sure of. Of the 125 cells the 27 inner ones are
// skipped, so at most 98 corners remain.
void Shape::MakeHull(const Geometry& geometry, Vec3 scale) {
    std::vector<Vec3> corners;
    constexpr int kSide = 2 * kHullGrid + 1;
    for (int i = 0; i < kSide * kSide * kSide; ++i) {
        // Reads `i` as three digits in base 5: 7 gives (2, 1, 0), less 2 is (0, -1, -2), which
        // lies on the outside and is kept.
        const glm::ivec3 cell = glm::ivec3(i % kSide, i / kSide % kSide, i / (kSide * kSide)) - kHullGrid;
        if (std::max({std::abs(cell.x), std::abs(cell.y), std::abs(cell.z)}) < kHullGrid) continue;
        // Scaling the direction gives the same product as scaling each vertex would.
        const auto reach = [towards = Vec3(cell) * scale](const Vertex& vertex) {
            return glm::dot(vertex.position, towards);
        };
        const Vec3 corner = std::ranges::max(geometry.vertices, {}, reach).position * scale;
        if (std::ranges::find(corners, corner) == corners.end()) corners.push_back(corner);
    }

    Bounds bounds;
    for (const Vec3 corner : corners) bounds.Add(corner);
    offset_ = bounds.Center();
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullSkin);
    // False puts off working out the bounds, which is done once after the last point.
    for (const Vec3 corner : corners) hull->addPoint(ToBullet(corner - offset_), false);
    hull->recalcLocalAabb();
    solid_ = std::move(hull);
}

void Shape::MakeTriangles(const Geometry& geometry, Vec3 scale) {
    // The library keeps pointers into `vertices_` and `indices_`, so neither may change once
    // `triangles_` is made.
    for (const Vertex& vertex : geometry.vertices) vertices_.push_back(vertex.position * scale);
    for (const Geometry::Section& section : geometry.sections) {
        sectionStarts_.push_back(static_cast<int>(indices_.size() / 3));
        indices_.insert(indices_.end(), section.begin(), section.end());
    }
    // Only an odd number of negative factors mirrors: (-1, 1, 1) does, (-1, -1, 1) doesn't.
    if (scale.x * scale.y * scale.z < 0) { // A mirror turns the faces inside out.
        for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) std::swap(indices_[i], indices_[i + 1]);
    }
    triangles_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), &vertices_[0].x, sizeof(Vec3));
    solid_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

// Only for a triangle mesh. With sections starting at 0, 10 and 25, triangle 12 is number 2 of
// section 1. Of sections with equal starts the last is found, which passes over empty ones.
std::pair<int, int> Shape::Locate(int triangle) const {
    const auto start = std::ranges::upper_bound(sectionStarts_, triangle) - 1;
    return {static_cast<int>(start - sectionStarts_.begin()), triangle - *start};
}
