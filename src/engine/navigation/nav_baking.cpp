/*
 * Builds a navigation mesh from the colliders in the world. NavMesh::Bake turns them into
 * world-space obstacles, lays a grid of square tiles over the area and lets a pool of threads bake
 * them, one TileBaker for each tile. A baker rasterises the obstacles near its tile into voxels
 * with Recast, finds the ground an agent can stand on, outlines it as polygons and packs those
 * into Detour's binary form. Tiles without walkable ground come back as empty strings and are
 * dropped before the mesh is opened.
 */
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <atomic>
#include <thread>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

namespace {

constexpr int kTileCells = 160;
constexpr float kCellHeight = 0.05f;
constexpr float kOutlineError = 1.3f;                 // cells
constexpr float kLongestEdge = 12;                    // metres
constexpr float kSmallestIsland = 3, kMergeBelow = 9; // square metres
constexpr float kDetailSpacing = 2, kDetailError = 0.1f;
constexpr int kCornersPerPolygon = 6;

// A collider, in world space.
struct Obstacle {
    Bounds bounds;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    bool uprightBox = false; // Its first four vertices are its footprint.
};

// A mesh collider gives its own triangles. Other colliders, and mesh colliders without a mesh, are
// stood in for by the box of their local bounds; an empty box gives no triangles.
Obstacle ObstacleOf(const Collider& collider) {
    Obstacle obstacle;
    if (const auto* meshed = dynamic_cast<const MeshCollider*>(&collider); meshed && meshed->GetMesh()) {
        for (const Vertex& vertex : meshed->GetMesh()->Read().vertices)
            obstacle.vertices.push_back(vertex.position);
        for (const auto& section : meshed->GetMesh()->Read().sections)
            obstacle.indices.insert(obstacle.indices.end(), section.begin(), section.end());
    } else if (const Bounds box = collider.LocalBounds(); !box.Empty()) {
        // Vertices 0 to 3 go round the bottom and 4 to 7 round the top, each above its
        // counterpart. `uprightBox` depends on the bottom four coming first.
        for (const float y : {box.min.y, box.max.y}) {
            obstacle.vertices.insert(obstacle.vertices.end(), {{box.min.x, y, box.min.z},
                                                               {box.max.x, y, box.min.z},
                                                               {box.max.x, y, box.max.z},
                                                               {box.min.x, y, box.max.z}});
        }
        // The winding makes faces point outwards: 0, 1, 2 has a normal straight down, 4, 6, 5
        // straight up. Recast judges walkability by the upward part of the normal, so a flipped
        // top would not be ground.
        obstacle.indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1,
                            1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
        // Turning about the vertical is allowed, a tilt of up to about 0.8 degrees too. Beyond
        // that, the bottom four vertices no longer give the footprint.
        obstacle.uprightBox = collider.object->Up().y > 0.9999f;
    }
    // Converts the vertex in place and adds the converted value to the bounds.
    for (Vec3& vertex : obstacle.vertices)
        obstacle.bounds.Add(vertex = collider.object->PointToWorld(vertex));
    return obstacle;
}

template <auto Free, class T>
auto Owned(T* made) {
    // Recast and Detour objects need their own free functions. With the function as a template
    // argument the deleter holds no state.
    return std::unique_ptr<T, decltype([](T* each) { Free(each); })>(made);
}

// Makes the tile in one column and row. It touches nothing that is shared.
class TileBaker {
public:
    TileBaker(const NavSettings& settings, const Bounds& world, Int2 tile)
        : settings_(settings), tile_(tile) {
        // With cells of 0.2 m a tile is 160 * 0.2 = 32 m wide, so tile (2, 1) starts 64 m along x
        // and 32 m along z from the world's corner. The rim widens it on all sides, so that
        // obstacles just outside still affect the ground at its edge, and the extra height leaves
        // room to stand on the highest surface.
        const Vec3 corner = world.min + Vec3(tile.x, 0, tile.y) * (kTileCells * cell_),
                   rim = Vec3(1, 0, 1) * (border_ * cell_);
        bounds_ = {corner - rim,
                   corner + rim +
                       Vec3(kTileCells * cell_, world.Size().y + settings.agentHeight, kTileCells * cell_)};
    }

    // Empty where nothing can be walked on.
    std::string Bake(std::span<const Obstacle> obstacles) {
        const auto open = Owned<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
        FindOpenGround(obstacles, *open);
        // Shrinks the ground by the agent's radius, so that its centre may go anywhere on the mesh
        // without its sides touching a wall.
        rcErodeWalkableArea(&context_, radius_, *open);
        // The regions are grown from this distance field, so it has to come first, and after the
        // erosion that changes the ground.
        rcBuildDistanceField(&context_, *open);
        // The sizes are areas in cells, hence two divisions by the cell size, the second inside
        // Cells: 3 m² at 0.2 m is 3 / 0.2 / 0.2 = 75 cells.
        rcBuildRegions(&context_, *open, border_, Cells(kSmallestIsland / cell_), Cells(kMergeBelow / cell_));

        const auto outlines = Owned<rcFreeContourSet>(rcAllocContourSet());
        const auto polygons = Owned<rcFreePolyMesh>(rcAllocPolyMesh());
        const auto detail = Owned<rcFreePolyMeshDetail>(rcAllocPolyMeshDetail());
        // Each step needs the one before. A failure, or ground without a single outline, ends the
        // chain and yields an empty tile.
        const bool built =
            rcBuildContours(&context_, *open, kOutlineError, Cells(kLongestEdge), *outlines) &&
            outlines->nconts > 0 && rcBuildPolyMesh(&context_, *outlines, kCornersPerPolygon, *polygons) &&
            rcBuildPolyMeshDetail(&context_, *polygons, *open, kDetailSpacing, kDetailError, *detail);
        return built ? Pack(*polygons, *detail) : std::string();
    }

private:
    // Rounds up, less a hundredth, so that a quotient such as 3.0001 from float error gives 3
    // cells and not 4.
    int Cells(float metres) const { return static_cast<int>(std::ceil(metres / cell_ - 0.01f)); }

    void FindOpenGround(std::span<const Obstacle> obstacles, rcCompactHeightfield& open) {
        const auto solid = Owned<rcFreeHeightField>(rcAllocHeightfield());
        const int side = kTileCells + 2 * border_;
        rcCreateHeightfield(&context_, *solid, side, side, &bounds_.min.x, &bounds_.max.x, cell_,
                            kCellHeight);
        for (const Obstacle& obstacle : obstacles) {
            if (obstacle.bounds.Intersects(bounds_)) Rasterize(obstacle, *solid);
        }
        // The first filter lets low steps count as ground, the second removes ledges beside a drop
        // higher than the agent can climb, the third removes places without headroom. They must
        // run before the compact field is built, which takes over their verdicts.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *solid);
        rcFilterLedgeSpans(&context_, height_, climb_, *solid);
        rcFilterWalkableLowHeightSpans(&context_, height_, *solid);
        rcBuildCompactHeightfield(&context_, height_, climb_, *solid, open);

        // Only faces were drawn, so the floor inside a big box looks like a room.
        for (const Obstacle& box : obstacles) {
            // A box lower than the agent needs no marking, since the headroom filter deals with
            // its inside.
            if (!box.uprightBox || box.bounds.Size().y < settings_.agentHeight ||
                !box.bounds.Intersects(bounds_))
                continue;
            // Marking stops one step height below the top, so the roof of the box stays walkable.
            // Vertices are passed as a flat run of floats, which needs Vec3 to be three packed
            // floats.
            rcMarkConvexPolyArea(&context_, &box.vertices[0].x, 4, box.bounds.min.y,
                                 box.bounds.max.y - settings_.stepHeight, RC_NULL_AREA, open);
        }
    }

    void Rasterize(const Obstacle& obstacle, rcHeightfield& solid) {
        const int vertices = static_cast<int>(obstacle.vertices.size()),
                  triangles = static_cast<int>(obstacle.indices.size() / 3);
        // Starts as zeros, which is Recast's null area; the call below sets only the triangles
        // that are flat enough.
        std::vector<unsigned char> areas(triangles);
        rcMarkWalkableTriangles(&context_, settings_.steepestSlope, &obstacle.vertices[0].x, vertices,
                                obstacle.indices.data(), triangles, areas.data());
        rcRasterizeTriangles(&context_, &obstacle.vertices[0].x, vertices, obstacle.indices.data(),
                             areas.data(), triangles, solid, climb_);
    }

    std::string Pack(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
        // Detour's default filter passes only polygons that have some flag set, and Recast leaves
        // the flags at 0.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams tile{.verts = polygons.verts,
                                   .vertCount = polygons.nverts,
                                   .polys = polygons.polys,
                                   .polyFlags = polygons.flags,
                                   .polyAreas = polygons.areas,
                                   .polyCount = polygons.npolys,
                                   .nvp = polygons.nvp,
                                   .detailMeshes = detail.meshes,
                                   .detailVerts = detail.verts,
                                   .detailVertsCount = detail.nverts,
                                   .detailTris = detail.tris,
                                   .detailTriCount = detail.ntris,
                                   .tileX = tile_.x,
                                   .tileY = tile_.y,
                                   .walkableHeight = settings_.agentHeight,
                                   .walkableRadius = settings_.agentRadius,
                                   .walkableClimb = settings_.stepHeight,
                                   .cs = cell_,
                                   .ch = kCellHeight,
                                   .buildBvTree = false};
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        // Detour allocates the buffer. The returned string is a copy of its bytes, made before
        // `owned` frees it.
        if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
        const auto owned = Owned<dtFree>(data);
        return {data, data + size};
    }

    const NavSettings& settings_;
    const Int2 tile_;
    // Members are initialised in the order of declaration: `settings_` must precede `cell_`, and
    // `cell_` must precede `radius_`, because Cells divides by it.
    const float cell_ = settings_.cellSize;
    const int radius_ = Cells(settings_.agentRadius), border_ = radius_ + 3;
    // Recast wants heights in voxels, so a step of 0.4 m becomes 0.4 / 0.05 = 8. Pack gives Detour
    // the same settings in metres.
    const int height_ = RoundToInt(settings_.agentHeight / kCellHeight),
              climb_ = RoundToInt(settings_.stepHeight / kCellHeight);
    Bounds bounds_;
    rcContext context_{false};
};

} // namespace

NavMeshPtr NavMesh::Bake(const NavSettings& settings) {
    std::vector<Obstacle> obstacles;
    Bounds world;
    for (const Ref<Collider>& collider : World::FindAll<Collider>()) {
        // Leaves out triggers, colliders that are not running or opt out, and those with a body.
        if (!collider->Running() || collider->IsTrigger() || !collider->blocksNavigation || collider->Body())
            continue;
        world.Add(obstacles.emplace_back(ObstacleOf(*collider)).bounds);
    }
    // A set region replaces the colliders' bounds entirely. Obstacles outside it stay in the list,
    // and the bakers skip those that do not reach their tile.
    if (!settings.region.Empty()) world = settings.region;
    if (world.Empty()) world.Add(Vec3(0));

    const float tileSize = kTileCells * settings.cellSize;
    // Rounds up to cover the far edges: 50 m by 20 m with 32 m tiles makes a grid of 2 by 1.
    const Int2 grid(glm::ceil(Vec2(world.Size().x, world.Size().z) / tileSize));
    std::vector<std::string> tiles(grid.x * grid.y);
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so each string has a single writer
        // and needs no lock; everything else is only read. In a grid 3 wide, index 7 is column 1,
        // row 2.
        for (int i = next++; i < std::ssize(tiles); i = next++)
            tiles[i] = TileBaker(settings, world, {i % grid.x, i / grid.x}).Bake(obstacles);
    };
    // hardware_concurrency may return 0 when the number is unknown, and then one worker does it
    // all.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so the tiles are complete from here on. This must stay ahead
    // of the erase, which moves the strings.
    workers.clear();

    // Order in the list does not matter, since Pack wrote each tile's column and row into its
    // data.
    std::erase(tiles, std::string());
    auto mesh = std::make_shared<NavMesh>();
    if (!mesh->Open(world.min, tileSize, std::move(tiles)))
        throw std::runtime_error("The world is too large for a navigation mesh");
    return mesh;
}
