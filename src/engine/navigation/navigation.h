#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/enrolled.h"

// Makes a mesh the one that Navigation asks, for as long as it runs.
class NavSurface final : public Enrolled<NavSurface> {
public:
    // Without a mesh, one is baked with `settings` when it is first needed.
    explicit NavSurface(NavMeshPtr baked = nullptr) : mesh_(std::move(baked)) {}

    NavSettings settings;

    const NavMesh& GetMesh();

private:
    NavMeshPtr mesh_;
};

// The ways through the loaded scene. Without a NavSurface there are none.
class Navigation {
public:
    static std::optional<Vec3> NearestPoint(Vec3 point, float within);
    static PathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
};
