#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>

namespace {

constexpr std::uint32_t kFormat = 0x3156414e; // "NAV1"
constexpr int kSearchNodes = 16384, kLongestPath = 1024;
constexpr int kPolygonsPerTile = 1024;

struct Header {
    std::uint32_t format = kFormat;
    Vec3 origin;
    float tileSize = 0;
};

std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return hash;
}

template <class T>
void Put(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool Take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
}

} // namespace

struct NavMesh::Data {
    // Zero when there is no ground that near.
    dtPolyRef Snap(Vec3 point, float within, Vec3& snapped) const {
        const Vec3 reach(within);
        dtPolyRef polygon = 0;
        query.findNearestPoly(&point.x, &reach.x, &filter, &polygon, &snapped.x);
        return polygon && glm::distance(point, snapped) <= within ? polygon : 0;
    }

    Header header;
    std::vector<std::string> tiles; // The mesh works in these.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh() : data_(std::make_unique<Data>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Open(Vec3 origin, float tileSize, std::vector<std::string> tiles) {
    data_->header = {.origin = origin, .tileSize = tileSize};
    data_->tiles = std::move(tiles);
    const dtNavMeshParams layout{{origin.x, origin.y, origin.z},
                                 tileSize,
                                 tileSize,
                                 std::max(static_cast<int>(data_->tiles.size()), 1),
                                 kPolygonsPerTile};
    if (dtStatusFailed(data_->mesh.init(&layout))) return false;
    for (std::string& tile : data_->tiles) {
        if (tile.size() < sizeof(dtMeshHeader)) return false;
        if (dtStatusFailed(data_->mesh.addTile(reinterpret_cast<unsigned char*>(tile.data()),
                                               static_cast<int>(tile.size()), 0, 0, nullptr)))
            return false;
    }
    return dtStatusSucceed(data_->query.init(&data_->mesh, kSearchNodes));
}

std::string NavMesh::ToBytes() const {
    std::string body;
    Put(body, data_->header);
    for (const std::string& tile : data_->tiles) {
        Put(body, static_cast<std::uint32_t>(tile.size()));
        body += tile;
    }
    std::string bytes;
    Put(bytes, Checksum(body));
    return bytes + body;
}

NavMeshPtr NavMesh::FromBytes(std::string_view bytes) {
    std::uint32_t checksum = 0;
    Header header;
    if (!Take(bytes, checksum) || checksum != Checksum(bytes) || !Take(bytes, header) ||
        header.format != kFormat)
        return nullptr;
    std::vector<std::string> tiles;
    for (std::uint32_t size = 0; Take(bytes, size); bytes.remove_prefix(size)) {
        if (size > bytes.size()) return nullptr;
        tiles.emplace_back(bytes.substr(0, size));
    }
    auto mesh = std::make_shared<NavMesh>();
    return mesh->Open(header.origin, header.tileSize, std::move(tiles)) ? mesh : nullptr;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float within) const {
    Vec3 snapped;
    return data_->Snap(point, within, snapped) ? std::optional(snapped) : std::nullopt;
}

PathStatus NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    Vec3 start, end;
    const dtPolyRef first = data_->Snap(from, kSnapDistance, start),
                    last = data_->Snap(to, kSnapDistance, end);
    if (!first || !last) return PathStatus::None;

    dtPolyRef corridor[kLongestPath];
    int length = 0;
    data_->query.findPath(first, last, &start.x, &end.x, &data_->filter, corridor, &length, kLongestPath);
    if (length == 0) return PathStatus::None;

    Vec3 points[kLongestPath];
    int count = 0;
    data_->query.findStraightPath(&start.x, &end.x, corridor, length, &points[0].x, nullptr, nullptr, &count,
                                  kLongestPath);
    corners.assign(points, points + count);
    return corridor[length - 1] == last ? PathStatus::Complete : PathStatus::Partial;
}
