/*
 * Answers whether a shape overlaps a collider, which point of a collider is nearest, and what a
 * ray or a moving shape hits first. ForEachPiece breaks a collider into convex pieces, and Measure
 * gives the gap between two of them, on which the overlap, nearest point and sweep tests build.
 * Two boxes, and rays against boxes and meshes, take paths of their own without it. A Sweep is
 * made once and then offered one collider after another through Test, which carries the nearest
 * hit along, so that each later collider is searched no farther than that hit.
 */
#include "engine/physics/simulation/casts.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/simulation/body_proxy.h"

// Rays and spheres against boxes and triangles are worked out exactly. The library's general method is off by
// millimetres on a floor the size of a town, which wheels and feet would feel.
namespace {

// Serves both as the gap at which a sweep counts as arrived and as the margin by which boxes are
// grown before they are searched.
constexpr float kTouching = 1e-4f; // metres
// The gap is divided by this cosine to get the next advance, so the limit also keeps one advance
// below a thousand times the gap.
constexpr float kGrazing = 1e-3f;  // cosine below which a sweep passes by
// Bounds the loops that close in on a curved or slanting surface step by step; a sweep that has
// not arrived by then counts as a miss.
constexpr int kMostAdvances = 24;

// From one piece to another. Below zero they overlap, and nothing more is known.
struct Gap {
    // The default marks an overlap, so an empty Gap means that the two overlap and that its point
    // and normal must not be read.
    float distance = -1;
    Vec3 point;  // on the second
    Vec3 normal; // towards the first
};

Vec3 ClosestOnTriangle(Vec3 point, const btVector3* corners) {
    const Vec3 a = FromBullet(corners[0]), b = FromBullet(corners[1]), c = FromBullet(corners[2]);
    const Vec3 weights = NearestOnTriangle(point, a, b, c);
    return a * weights.x + b * weights.y + c * weights.z;
}

// The caller must have checked that the shape is a box, since the cast does not. The library keeps
// the half extents less the margin, so the margin is added back to get the true size.
Vec3 HalfSize(const btCollisionShape& box) {
    return FromBullet(static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin());
}

// Two boxes, by the separating axes: the faces of each, and the crossings of their edges. Zones and the boxes
// of cars meet in every step, and the general method costs several times as much.
bool BoxesOverlap(const Piece& first, const Piece& second) {
    // For boxes turned alike, the cross product of two parallel edges is zero, and so are the
    // offset and both reaches along it. Without this addition the test below would read 0 >= 0 and
    // report a gap between boxes that overlap.
    constexpr float kParallel = 1e-6f; // so that edges side by side do not seem to cross
    const Vec3 a = HalfSize(first.shape), b = HalfSize(second.shape);
    // Everything is worked out in the space of the first box: r[i][j] is the cosine between axis i
    // of the first and axis j of the second, and t is the centre of the second.
    const btMatrix3x3 turn = first.transform.getBasis().transposeTimes(second.transform.getBasis());
    const Vec3 t = FromBullet(first.transform.invXform(second.transform.getOrigin()));
    float r[3][3], absolute[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = turn[i][j];
            absolute[i][j] = std::abs(r[i][j]) + kParallel;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const float across = b.x * absolute[i][0] + b.y * absolute[i][1] + b.z * absolute[i][2];
        // The boxes are apart if their centres lie at least as far from each other along the axis
        // as both reach together. With half sizes of 1 and no turn, an offset of 2.5 gives 2.5 >=
        // 2, so they are apart; at exactly 2 they touch, which is no overlap either.
        if (std::abs(t[i]) >= a[i] + across) return false;
        const float along = a.x * absolute[0][i] + a.y * absolute[1][i] + a.z * absolute[2][i];
        if (std::abs(t.x * r[0][i] + t.y * r[1][i] + t.z * r[2][i]) >= along + b[i]) return false;
    }
    // Face axes alone would miss boxes that pass each other edge to edge, so the nine cross
    // products of their edges follow. They come last because they cost more and the first six
    // often settle the matter.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float reachA = a[i1] * absolute[i2][j] + a[i2] * absolute[i1][j];
            const float reachB = b[j1] * absolute[i][j2] + b[j2] * absolute[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) >= reachA + reachB) return false;
        }
    }
    // No axis of the fifteen parts them, which for two boxes proves that they overlap.
    return true;
}

// Finds the point of the box or triangle nearest to the centre, in the space of that shape, then
// takes off the radius, which is the margin of a sphere. A centre 0.7 from the surface with a
// radius of 0.5 gives a gap of 0.2.
Gap FromSphere(const Piece& sphere, const Piece& to) {
    const Vec3 center = FromBullet(to.transform.invXform(sphere.transform.getOrigin()));
    const Vec3 closest =
        to.shape.getShapeType() == BOX_SHAPE_PROXYTYPE
            ? glm::clamp(center, -HalfSize(to.shape), HalfSize(to.shape))
            : ClosestOnTriangle(center, static_cast<const btTriangleShape&>(to.shape).m_vertices1);
    // The centre is inside the box or right on the triangle, so there is no direction to
    // normalize. The empty Gap reports this as an overlap.
    if (closest == center) return {};
    return {glm::distance(center, closest) - sphere.shape.getMargin(),
            FromBullet(to.transform * ToBullet(closest)),
            FromBullet(to.transform.getBasis() * ToBullet(glm::normalize(center - closest)))};
}

Gap Measure(const Piece& from, const Piece& to) {
    const int kind = to.shape.getShapeType();
    if (from.shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        (kind == BOX_SHAPE_PROXYTYPE || kind == TRIANGLE_SHAPE_PROXYTYPE)) {
        return FromSphere(from, to);
    }
    // No solver for penetration is handed over, so a deep overlap yields no result, and that
    // becomes the empty Gap.
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = from.transform;
    input.m_transformB = to.transform;
    btPointCollector result;
    btGjkPairDetector(&from.shape, &to.shape, &simplex, nullptr).getClosestPoints(input, result, nullptr);
    return result.m_hasResult ? Gap{result.m_distance, FromBullet(result.m_pointInWorld),
                                    FromBullet(result.m_normalOnBInWorld)}
                              : Gap();
}

// Visits a convex collider, or the triangles of a mesh that lie near `region`, each with its number.
template <class Visit>
void ForEachPiece(const ColliderProxy& collider, const Bounds& region, const Visit& visit) {
    const btBvhTriangleMeshShape* mesh = collider.shape->Triangles();
    // A convex collider is visited whole, whatever the region, and its number of -1 tells callers
    // that there is no triangle to look up.
    if (!mesh)
        return visit(Piece{static_cast<const btConvexShape&>(collider.shape->Solid()), collider.Transform()},
                     -1);

    struct Visitor : btTriangleCallback {
        Visitor(const btTransform& at, const Visit& each) : transform(at), visit(each) {}
        void processTriangle(btVector3* corners, int, int index) override {
            // The triangle lives on the stack and Piece holds only a reference to its shape, so a
            // visitor must not keep the Piece after it returns.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Shapes start with a margin from the library, which would make the triangle thicker
            // than the surface it stands for.
            triangle.setMargin(0);
            visit(Piece{triangle, transform}, index);
        }
        const btTransform& transform;
        const Visit& visit;
    } visitor(collider.Transform(), visit);
    // The region is in the world's space but the mesh is searched in its own. The box around the
    // turned region can only be larger, so extra triangles may be visited but none in the region
    // is missed.
    btVector3 low, high;
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), kTouching, collider.Transform().inverse(),
                    low, high);
    mesh->processAllTriangles(&visitor, low, high);
}

// The stretch of a ray that lies in a box, and the axis of the face through which it comes in.
struct Passage {
    float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
    int axis = 0;
};

// Cuts the ray with the pair of planes on each axis and keeps the latest entry and the earliest
// exit. From x = -3 along +x, a box from -1 to 1 gives low = 2 and high = 4, so the ray enters at
// 2 and leaves at 4. The entry is negative if the ray starts inside.
std::optional<Passage> PassThrough(const Ray& ray, const Bounds& box) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis],
                    along = ray.direction[axis];
        // A ray along the planes never crosses them, and dividing would blow up. It misses if it
        // starts outside the pair; otherwise this axis sets no limit.
        if (std::abs(along) < 1e-9f) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        const float enter = (along > 0 ? low : high) / along;
        if (enter > passage.enter) passage.axis = axis;
        passage.enter = std::max(passage.enter, enter);
        passage.leave = std::min(passage.leave, (along > 0 ? high : low) / along);
    }
    // An entry after the exit means that the ray passes beside the box, and a negative exit that
    // the box lies behind.
    return passage.enter <= passage.leave && passage.leave >= 0 ? std::optional(passage) : std::nullopt;
}

// These three work in the shape's own space.
std::optional<RayHit> RayAtBox(const Ray& ray, float distance, Vec3 half) {
    const auto passage = PassThrough(ray, {-half, half});
    // A negative entry means that the ray starts inside the box, which is not a hit.
    if (!passage || passage->enter < 0 || passage->enter > distance) return std::nullopt;
    RayHit hit{.distance = passage->enter};
    hit.normal[passage->axis] = -Sign(ray.direction[passage->axis]);
    return hit;
}

std::optional<RayHit> RayAtMesh(const Ray& ray, float distance, btBvhTriangleMeshShape& mesh) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int index) override {
            hit = RayHit{.normal = FromBullet(normal),
                         .distance = fraction * m_from.distance(m_to),
                         .triangle = index};
            // The library takes the returned fraction as its new limit, so later triangles are
            // reported only if they are nearer and the last report is the nearest.
            return fraction;
        }
        std::optional<RayHit> hit;
    } nearest(ToBullet(ray.origin), ToBullet(ray.At(distance)),
              btTriangleRaycastCallback::kF_FilterBackfaces);
    mesh.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.hit;
}

// Measures from a sphere of no size at the tip of the ray and moves on by the gap divided by the
// speed of approach. With a gap of 2 and an approach of 0.5, the tip can move 4 before it reaches
// the plane between them. The direction must have unit length.
std::optional<RayHit> RayAtConvex(const Ray& ray, float distance, const btConvexShape& shape) {
    const btSphereShape tip(0);
    std::optional<RayHit> hit;
    for (float travelled = 0, advances = 0; travelled <= distance && advances < kMostAdvances; ++advances) {
        const Gap gap =
            Measure({tip, ToBullet(Pose{ray.At(travelled), {}})}, {shape, btTransform::getIdentity()});
        // On the first pass there is no hit yet, so a ray that starts on or in the shape reports
        // none. Later this returns the normal from the previous gap, since at contact Measure may
        // have none to give.
        if (gap.distance < kTouching) return hit;
        const float approach = -glm::dot(ray.direction, gap.normal);
        if (approach < kGrazing) break;
        travelled += gap.distance / approach;
        hit = RayHit{.normal = gap.normal, .distance = travelled};
    }
    return std::nullopt;
}

} // namespace

bool Overlaps(const Piece& piece, const ColliderProxy& collider) {
    bool found = false;
    const auto meet = [&](const Piece& other) {
        if (piece.shape.getShapeType() == BOX_SHAPE_PROXYTYPE &&
            other.shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
            return BoxesOverlap(piece, other);
        return Measure(piece, other).distance < 0;
    };
    ForEachPiece(collider, BoundsOf(piece.shape, piece.transform),
                 [&](const Piece& other, int) { found = found || meet(other); });
    return found;
}

Vec3 ClosestPointOn(const ColliderProxy& collider, Vec3 point) {
    const btSphereShape tip(0);
    Gap least{std::numeric_limits<float>::max()};
    // Searching the collider's whole bounds takes in all triangles of a mesh, as the nearest may
    // be anywhere.
    ForEachPiece(collider, collider.bounds, [&](const Piece& other, int) {
        if (const Gap gap = Measure({tip, ToBullet(Pose{point, {}})}, other); gap.distance < least.distance)
            least = gap;
    });
    // A point inside a convex collider, or right on a triangle, is its own closest point; the Gap
    // holds no usable point then.
    return least.distance > 0 ? least.point : point;
}

// Keeps a reference to the shape through the piece, so the shape must outlive the sweep. The piece
// does not turn on its way, so the half size measured at the start holds throughout.
Sweep::Sweep(const Piece& piece, Vec3 direction, float distance)
    : ray_{FromBullet(piece.transform.getOrigin()), direction},
      distance_(distance),
      piece_(piece),
      halfSize_(BoundsOf(piece.shape, piece.transform).Size() / 2.f) {
    Enclose();
}

// The slack is many times what rounding could take from a passage through a box, so that only boxes that the
// passage would rule out are ruled out here.
void Sweep::Enclose() {
    constexpr float kSlack = 1e-5f; // of the distances involved
    const Vec3 end = ray_.At(distance_), far = glm::max(glm::abs(ray_.origin), glm::abs(end));
    // For coordinates up to 1000 m and a distance of 100 m this comes to 0.0001 + 0.00001 * 1101,
    // or about 11 mm.
    const float slack = kTouching + kSlack * (1 + std::max({far.x, far.y, far.z}) + distance_);
    reach_ = {glm::min(ray_.origin, end) - halfSize_ - slack, glm::max(ray_.origin, end) + halfSize_ + slack};
}

// Growing the box by half the piece's size lets the piece be treated as a point, so one ray test
// answers for the whole sweep. It may accept a box that the piece misses, as the exact test comes
// later.
bool Sweep::PassesThrough(const Bounds& bounds) const {
    const auto passage =
        PassThrough(ray_, {bounds.min - halfSize_ - kTouching, bounds.max + halfSize_ + kTouching});
    return passage && passage->enter <= distance_;
}

void Sweep::Test(const ColliderProxy& collider, std::optional<RayHit>& nearest) const {
    const float distance = nearest ? nearest->distance : distance_;
    const std::optional<RayHit> hit = piece_ ? CastPiece(collider, distance) : CastRay(collider, distance);
    if (!hit) return;
    // This overwrites the whole record, so the collider, body and section have to be filled in
    // afterwards.
    nearest = hit;
    nearest->collider = collider.collider;
    if (collider.body) nearest->body = collider.body->owner;
    if (hit->triangle >= 0)
        std::tie(nearest->section, nearest->triangle) = collider.shape->Locate(hit->triangle);
}

std::optional<RayHit> Sweep::CastRay(const ColliderProxy& collider, float distance) const {
    const btTransform& transform = collider.Transform();
    // A vector times the basis is turned by its inverse, which brings the direction into the
    // collider's space. The transform holds no scale, so distances there are the same as in the
    // world.
    const Ray local{FromBullet(transform.invXform(ToBullet(ray_.origin))),
                    FromBullet(ToBullet(ray_.direction) * transform.getBasis())};
    const Shape& shape = *collider.shape;
    std::optional<RayHit> hit;
    if (shape.Triangles()) hit = RayAtMesh(local, distance, *shape.Triangles());
    else if (shape.Solid().getShapeType() == BOX_SHAPE_PROXYTYPE)
        hit = RayAtBox(local, distance, HalfSize(shape.Solid()));
    else hit = RayAtConvex(local, distance, static_cast<const btConvexShape&>(shape.Solid()));
    if (!hit) return hit;
    hit->point = ray_.At(hit->distance);
    hit->normal = FromBullet(transform.getBasis() * ToBullet(hit->normal));
    return hit;
}

std::optional<RayHit> Sweep::CastPiece(const ColliderProxy& collider, float distance) const {
    Bounds region = Bounds::Around(ray_.origin, 2.f * halfSize_);
    region.Add(Bounds::Around(ray_.At(distance), 2.f * halfSize_));
    std::optional<RayHit> nearest;
    // Each hit shortens the distance for the pieces that follow, so the last one kept is the
    // nearest.
    ForEachPiece(collider, region, [&](const Piece& obstacle, int triangle) {
        if (const auto hit = Advance(obstacle, nearest ? nearest->distance : distance)) {
            nearest = hit;
            nearest->triangle = triangle;
        }
    });
    return nearest;
}

// Moves up to the plane that parts the two, again and again, which never goes too far.
std::optional<RayHit> Sweep::Advance(const Piece& obstacle, float distance) const {
    Piece moving = *piece_;
    std::optional<RayHit> hit;
    for (float travelled = 0, advances = 0; travelled <= distance && advances < kMostAdvances; ++advances) {
        moving.transform.setOrigin(ToBullet(ray_.At(travelled)));
        const Gap gap = Measure(moving, obstacle);
        // At the start this means that the piece already overlaps the obstacle, and the result is
        // empty. After an advance it means that the piece went slightly too deep, and the previous
        // gap's hit stands.
        if (gap.distance < -kTouching) return hit;
        const float approach = -glm::dot(ray_.direction, gap.normal);
        // Tested before touching, so that a ball lying on a floor can slide along it or lift off
        // without hitting it, while one that moves down into the floor hits it at distance 0.
        if (approach < kGrazing) break;
        if (gap.distance < kTouching)
            return RayHit{.point = gap.point, .normal = gap.normal, .distance = travelled};
        travelled += gap.distance / approach;
        hit = RayHit{.point = gap.point, .normal = gap.normal, .distance = travelled};
    }
    return std::nullopt;
}
