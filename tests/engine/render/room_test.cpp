/*
 * Checks which things a room's walls hide from an eye inside, outside or in the doorway. A table
 * of cases gives the positions of eye and thing, and a helper turns them into a camera pose and a
 * single draw item, passes that to the room and reads back whether it is still visible. The later
 * steps change the same room, first shutting its door and then adding a second one, so they have
 * to follow the table.
 */
#include "engine/render/room.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace {

using RoomTest = EngineTest;

TEST_F(RoomTest, HidesOnlyWhatItsWallsCover) {
    const auto room = Object::Create("Room")->Add<Room>();
    room->bounds = {{-5, 0, -5}, {5, 3, 5}};
    room->wallThickness = 0.2f;
    room->openings = {{{Vec3(-1, 0, 5), Vec3(-1, 2, 5), Vec3(1, 2, 5), Vec3(1, 0, 5)}}};
    const auto camera = Object::Create("Camera")->Add<Camera>();

    // Sight lines decide the cases. From {0, 1, 0} to {2, 1, 20} the line crosses the front wall
    // at x = 2 * 5 / 20 = 0.5, inside the door, which ends at 1; to {8, 1, 20} it crosses at 2 and
    // is blocked. The roof is seen because a cube of size 1 around 2.6 reaches 3.1, above the
    // room's top at 3.
    const struct {
        const char* name;
        Vec3 eye, thing;
        bool seen;
        bool onTop = false;
        Vec3 size{1};
        std::optional<Vec3> lookAt;
    } cases[] = {
        {"in the same room", {0, 1, 0}, {4, 1, 4}, true},
        {"out through the door", {0, 1, 0}, {2, 1, 20}, true},
        {"out, beside the door", {0, 1, 0}, {8, 1, 20}, false},
        {"out, above the door", {0, 1, 0}, {0, 9, 20}, false},
        {"a marker that shows through walls", {0, 1, 0}, {8, 1, 20}, true, true},
        {"half in the wall", {0, 1, 0}, {5, 1, 0}, true},
        {"from just inside the doorway, out through it", {0, 1, 4.7f}, {3, 1, 9}, true},
        {"from just inside the doorway, out along the wall", {0, 1, 4.7f}, {20, 1, 6}, false},
        {"from the doorway, out along the wall", {0, 1, 5.1f}, {20, 1, 5.8f}, true},
        {"from the doorway, behind the far wall", {0, 1, 4.9f}, {2, 1, -20}, false},
        {"from the doorway, into the room", {0, 1, 5.3f}, {-4, 1, -4}, true},
        {"from the doorway, behind the room", {0, 1, 5.3f}, {-20, 1, -3}, false},
        {"from the doorway, a long thing beside the room, out of view where it passes the door",
         {0, 1, 5.3f},
         {25, 1, 0},
         false,
         false,
         {30, 2, 80},
         Vec3(0, 1, -3)},
        {"from the doorway, the same thing looked at", {0, 1, 5.3f}, {25, 1, 0}, true, false, {30, 2, 80}},
        {"in through the door", {0, 1, 15}, {0, 1, -3}, true},
        {"in, beside the door", {0, 1, 15}, {4, 1, 3}, false},
        {"in from behind", {0, 1, -15}, {0, 1, 3}, false},
        {"its roof", {0, 20, -15}, {0, 2.6f, 0}, true},
        {"both outside", {0, 1, -15}, {9, 1, 0}, true},
        {"through the door and out of the back wall", {0, 1, 15}, {0, 1, -20}, false},
        {"past the room", {0, 1, 15}, {20, 1, -20}, true},
    };
    const auto shows = [&](Vec3 eye, Vec3 thing, bool onTop = false, Vec3 size = Vec3(1),
                           std::optional<Vec3> lookAt = {}) {
        // The frustum matters as well as the eye: without a point to look at, the camera faces the
        // thing, while the long thing beside the room is hidden only when its uncovered part is
        // out of view.
        camera->object->SetPose({eye, LookRotation(lookAt.value_or(thing) - eye)});
        const MaterialPtr material = MakeMaterial({.onTop = onTop});
        DrawItem item{.materials = {&material, 1}, .bounds = Bounds::Around(thing, size)};
        room->Hide({&item, 1}, eye, Frustum(camera->Projection() * camera->ViewMatrix()));
        return item.visible;
    };
    for (const auto& [name, eye, thing, seen, onTop, size, lookAt] : cases)
        EXPECT_EQ(shows(eye, thing, onTop, size, lookAt), seen) << name;

    const Ref<Object> door = Object::Create("Door");
    room->ShutWith(door);
    EXPECT_FALSE(shows({0, 1, 0}, {0, 1, 20}));
    EXPECT_TRUE(shows({0, 1, 15}, {0, 1, 4.3f})) << "the door itself";
    // A lift of 0.1 m is enough for the door to stop blocking the view.
    door->SetPosition({0, 0.1f, 0});
    EXPECT_TRUE(shows({0, 1, 0}, {0, 1, 20}));

    room->openings.push_back({{Vec3(-1, 0, -5), Vec3(-1, 2, -5), Vec3(1, 2, -5), Vec3(1, 0, -5)}});
    EXPECT_TRUE(shows({0, 1, 15}, {0, 1, -20})) << "through a door at its back";
    // The line crosses the front wall at x = 9 * 10 / 45 = 2 and the back wall at 4, while both
    // doors end at 1.
    EXPECT_FALSE(shows({0, 1, 15}, {9, 1, -30})) << "where the two doors do not line up";
}

} // namespace
