#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

// Who is to walk on a NavMesh, in metres and degrees.
struct NavSettings {
    float agentRadius = 0.45f, agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float steepestSlope = 40;
    float cellSize = 0.15f;
    Bounds region; // Empty means everywhere.
};

enum class PathStatus {
    None,    // The start or the goal is far from any walkable ground.
    Partial, // The path ends as near to the goal as one can get.
    Complete,
};

// Where one can walk, and the ways there.
class NavMesh {
public:
    static constexpr float kSnapDistance = 4; // how far the ends of a path may be from walkable ground

    // From the solid colliders that have no body and block navigation, as they stand in the loaded scenes. A
    // town takes seconds, so it is baked when the game is built, and a scene that is being built has no
    // colliders yet.
    static std::shared_ptr<NavMesh> Bake(const NavSettings& settings = {});
    // Null for damaged bytes.
    static std::shared_ptr<NavMesh> FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    NavMesh();
    ~NavMesh();

    std::optional<Vec3> NearestPoint(Vec3 point, float within) const;
    // `corners` is filled anew, from the start to the end.
    PathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

private:
    struct Data;

    bool Open(Vec3 origin, float tileSize, std::vector<std::string> tiles);

    std::unique_ptr<Data> data_;
};

using NavMeshPtr = std::shared_ptr<NavMesh>;
