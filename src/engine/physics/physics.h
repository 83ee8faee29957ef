#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

struct RayHit {
    Ref<Collider> collider;
    Ref<RigidBody> body; // the collider's, if it has one
    Vec3 point;
    Vec3 normal; // against the ray or the cast shape
    float distance = 0;
    // On a mesh's triangles: the section, and the triangle's place in it.
    int section = -1, triangle = -1;
};

// Which colliders a query sees.
struct QueryFilter {
    static constexpr int kUnseenLayer = 2; // left out unless it is asked for

    std::uint32_t layers = ~(1u << kUnseenLayer);
    bool triggers = false;
    Ref<RigidBody> except;   // whose colliders are left out
    bool bodiesOnly = false; // The colliders of the world are left out, and never looked at.
};

// Questions to the colliders, as their objects stand at this moment, and the rules of who meets whom.
// A cast does not see what it overlaps at its start. Lists are filled anew, so one that is kept does not
// allocate.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    static constexpr float kUnlimited = 1e4f; // metres

    static std::optional<RayHit> Raycast(const Ray& ray, float distance = kUnlimited,
                                         const QueryFilter& filter = {});
    // One hit for each collider, the nearest first.
    static void RaycastAll(const Ray& ray, float distance, std::vector<RayHit>& hits,
                           const QueryFilter& filter = {});
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float distance,
                                            const QueryFilter& filter = {});
    // A capsule is given by the centres of its caps.
    static std::optional<RayHit> CapsuleCast(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance,
                                             const QueryFilter& filter = {});
    static std::optional<RayHit> BoxCast(const Pose& pose, Vec3 size, Vec3 direction, float distance,
                                         const QueryFilter& filter = {});

    static bool CheckSphere(Vec3 center, float radius, const QueryFilter& filter = {});
    static bool CheckCapsule(Vec3 from, Vec3 to, float radius, const QueryFilter& filter = {});
    static bool CheckBox(const Pose& pose, Vec3 size, const QueryFilter& filter = {});
    static void OverlapSphere(Vec3 center, float radius, std::vector<Ref<Collider>>& found,
                              const QueryFilter& filter = {});
    static void OverlapCapsule(Vec3 from, Vec3 to, float radius, std::vector<Ref<Collider>>& found,
                               const QueryFilter& filter = {});
    static void OverlapBox(const Pose& pose, Vec3 size, std::vector<Ref<Collider>>& found,
                           const QueryFilter& filter = {});

    // Both hold for contacts and for triggers, and not for queries.
    static void SetLayersCollide(int a, int b, bool collide);
    static void IgnorePair(Collider& a, Collider& b, bool ignore = true);
};
