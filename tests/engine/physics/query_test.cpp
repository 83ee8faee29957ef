/*
 * Compares casts and overlaps with distances that follow from the placed shapes. Queries run
 * straight after objects are placed or moved, with no frame in between, so they must see the new
 * poses by themselves. Sizes given to box queries are full edge lengths, while spheres and
 * capsules take a radius.
 */
#include "support/physics_test.h"

namespace {

using Queries = EngineTest;

TEST_F(Queries, CastsFindTheNearestSurfaceOfEachShape) {
    const auto place = [](float x) {
        const auto object = Object::Create("Target");
        object->SetPosition({x, 0, 5});
        return object;
    };
    place(0)->Add<BoxCollider>();
    place(10)->Add<SphereCollider>();
    place(20)->Add<CapsuleCollider>();
    // The turn stands the flat tile upright with its front towards the caster, and the offset puts
    // it at z 4.5, level with the front of the other shapes.
    place(30)->AddChild("Sheet", {-0.5f, -0.5f, -0.5f}, Euler(-90, 0, 0))->Add<MeshCollider>(Tiles(1));
    place(40)
        ->AddChild("Hull", {-0.5f, -0.5f, -0.5f}, Euler(-90, 0, 0))
        ->Add<MeshCollider>(Tiles(1), MeshCollider::Fit::Convex);
    // Its front is at z 8.5, behind all five targets, to catch the casts that start inside one.
    Block({20, 0, 9}, {100, 9, 1});

    for (float x = 0; x <= 40; x += 10) {
        SCOPED_TRACE(x);
        const Vec3 from{x, 0, 0};
        // A cast stops short of the surface by its own reach: 4.5 less 0.25, less 0.2, or less
        // half of 0.8.
        const std::pair<std::optional<RayHit>, float> casts[] = {
            {Physics::Raycast({from}), 4.5f},
            {Physics::SphereCast({from}, 0.25f, 20), 4.25f},
            {Physics::CapsuleCast(from - kUp, from + kUp, 0.2f, kForward, 20), 4.3f},
            {Physics::BoxCast({from}, Vec3(0.8f), kForward, 20), 4.1f}};
        for (const auto& [hit, distance] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, distance, 0.01f);
            EXPECT_NEAR(hit->point.z, 4.5f, 0.01f);
            EXPECT_THAT(hit->normal, IsNear(-kForward, 0.02f));
        }
        EXPECT_FALSE(Physics::Raycast({from}, 4.4f));
        // From z 5 the ray begins within the solid shapes and must pass them, leaving 8.5 - 5 =
        // 3.5.
        EXPECT_NEAR(Physics::Raycast({from + kForward * 5.f})->distance, 3.5f, 1e-4f);
        // The sphere already overlaps the surface at 4.5 when it starts, and that shape is skipped
        // too: 8.5 - 4.6 - 0.25 = 3.65.
        EXPECT_NEAR(Physics::SphereCast({from + kForward * 4.6f}, 0.25f, 20)->distance, 3.65f, 1e-3f);
    }
}

TEST_F(Queries, FiltersAndFreshPoses) {
    const auto zone = Zone({0, 0, 2}, Vec3(1)), wall = Block({0, 0, 6}, Vec3(1));
    const auto crate = Crate({0, 0, 4});
    wall->object->SetLayer(8);
    EXPECT_EQ(Physics::Raycast({})->body, crate);
    EXPECT_EQ(Physics::Raycast({}, 9, {.triggers = true})->collider.Get(), zone.Get());
    EXPECT_EQ(Physics::Raycast({}, 9, {.layers = 1 << 8})->collider.Get(), wall.Get());
    EXPECT_EQ(Physics::Raycast({}, 9, {.except = crate})->collider.Get(), wall.Get());

    wall->object->SetPosition({0, 0, 1});
    // The moved wall is now nearest but has no body, so the filter has to look past it.
    EXPECT_EQ(Physics::Raycast({}, 9, {.bodiesOnly = true})->body, crate);
    std::vector<RayHit> hits;
    Physics::RaycastAll({}, 9, hits);
    // The wall and the crate; the zone is a trigger and stays out unless asked for. The nearest
    // comes first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].distance, 0.5f);
}

TEST_F(Queries, AMeshTellsSectionAndTriangleAndIsOpenFromBehind) {
    Object::Create("Tiles")->Add<MeshCollider>(Tiles(3));
    const auto hit = Physics::Raycast({{2.8f, 1, 0.1f}, -kUp});
    ASSERT_TRUE(hit);
    // The point at x 2.8 is on the third tile. The triangle is counted within its section, as an
    // index over the whole mesh would be at least 2 there.
    EXPECT_EQ(std::pair(hit->section, hit->triangle), std::pair(2, 1));
    EXPECT_EQ(Physics::SphereCast({{1.2f, 1, 0.8f}, -kUp}, 0.1f, 2)->section, 1);
    EXPECT_FALSE(Physics::Raycast({{0.5f, -1, 0.4f}, kUp}));
}

TEST_F(Queries, OverlapsGoByShapesNotByBounds) {
    const auto diamond = Block({}, Vec3(2), Euler(0, 45, 0));
    // The bounds reach 1.414 on both axes and would meet this sphere, but the slanted face is (2.4
    // - 1.414) / 1.414 = 0.7 away.
    EXPECT_FALSE(Physics::CheckSphere({1.2f, 0, 1.2f}, 0.5f));
    EXPECT_TRUE(Physics::CheckSphere({}, 0.1f));
    // Both ends are far outside; it is the middle of the capsule that dips to 0.9, below the top
    // at 1.
    EXPECT_TRUE(Physics::CheckCapsule({-5, 1.2f, 0}, {5, 1.2f, 0}, 0.3f));
    EXPECT_FALSE(Physics::CheckBox({{1.2f, 0, 1.2f}}, Vec3(0.5f)));
    // Starts with three empty entries, which the query must replace and not add to.
    std::vector<Ref<Collider>> found(3);
    Physics::OverlapBox({{1.5f, 0, 0}}, Vec3(0.5f), found);
    EXPECT_THAT(found, testing::ElementsAre(Ref<Collider>(diamond)));
    EXPECT_THAT(diamond->ClosestPoint({5, 0, 0}), IsNear(Vec3(std::sqrt(2.f), 0, 0), 1e-4f));
}

TEST_F(Queries, BoxesMeetByFacesAndByCrossingEdges) {
    Block({}, Vec3(2), Euler(0, 45, 0)); // its corners reach 1.414 m out along x and z
    // The cases come in pairs that lie close on either side of touching. A box of 0.5 at x 1.6
    // reaches in to 1.35, short of the corner at 1.414, and at 1.7 only to 1.45. Turned by 45
    // degrees it reaches down 0.354, to 0.946 or 1.046 around the top at 1.
    const struct {
        const char* name;
        Vec3 center, angles;
        bool meets;
    } cases[] = {
        {"a corner pokes into a face", {1.6f, 0, 0}, {}, true},
        {"beside a corner", {1.7f, 0, 0}, {}, false},
        {"against a face", {0.85f, 0, 0.85f}, {}, true},
        {"off a face", {1.2f, 0, 1.2f}, {}, false},
        {"an edge into the top", {0, 1.3f, 0}, {0, 0, 45}, true},
        {"an edge above the top", {0, 1.4f, 0}, {0, 0, 45}, false},
        {"edges that cross", {0.5f, 1.16f, 1.15f}, {45, 30, 45}, true},
        {"edges that pass", {0.55f, 1.29f, 1.28f}, {45, 30, 45}, false},
    };
    for (const auto& [name, center, angles, meets] : cases)
        EXPECT_EQ(Physics::CheckBox({center, Euler(angles)}, Vec3(0.5f)), meets) << name;
}

} // namespace
