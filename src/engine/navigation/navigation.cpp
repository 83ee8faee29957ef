#include "engine/navigation/navigation.h"

namespace {

const NavMesh* MeshInUse() {
    return NavSurface::AllRunning().empty() ? nullptr : &NavSurface::AllRunning().back()->GetMesh();
}

} // namespace

const NavMesh& NavSurface::GetMesh() {
    if (!mesh_) mesh_ = NavMesh::Bake(settings);
    return *mesh_;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float within) {
    const NavMesh* mesh = MeshInUse();
    return mesh ? mesh->NearestPoint(point, within) : std::nullopt;
}

PathStatus Navigation::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    const NavMesh* mesh = MeshInUse();
    return mesh ? mesh->FindPath(from, to, corners) : PathStatus::None;
}
