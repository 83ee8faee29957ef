#include "game/core/doors/garage_doors.h"

#include "engine/storage/prefs.h"
#include "support/day_test.h"

namespace {

using GarageDoorsTest = DayTest;

// F works every garage door at once. Once opened a door is open at every later start, and the shutter with
// it, its board out of the way; closed again, the board is back.
TEST_F(GarageDoorsTest, TheKeyWorksEveryDoorAndAnOpenedDoorIsOpenAtEveryStart) {
    EnterDay();
    const auto doors = [] { return World::FindAll<GarageDoors>(Search::AlsoInactive); };
    const auto all = [&](bool open) {
        return std::ranges::all_of(doors(), [open](Ref<GarageDoors> door) { return door->IsOpen() == open; });
    };
    ASSERT_GE(doors().size(), 4);
    EXPECT_TRUE(all(false));
    EXPECT_TRUE(Named("ShutterBoard")->ActiveSelf());

    QueueKey(Key::F);
    Play(1.2);
    EXPECT_TRUE(all(true));
    EXPECT_TRUE(SaveFile::Has("TutorialFirstStep")) << "the tutorial's doors count as walked through";
    for (const Ref<GarageDoors>& door : doors())
        EXPECT_EQ(Prefs::GetInt(fmt::format("OpenDoor{}", door->doorIndex)), 1);

    Restart();
    EnterDay();
    EXPECT_TRUE(all(true));
    EXPECT_FALSE(Named("ShutterBoard")->ActiveSelf());

    QueueKey(Key::F);
    Play(1.2);
    EXPECT_TRUE(all(false));
    EXPECT_TRUE(Named("ShutterBoard")->ActiveSelf());
    for (const Ref<GarageDoors>& door : doors())
        EXPECT_EQ(Prefs::GetInt(fmt::format("OpenDoor{}", door->doorIndex)), 1) << "for good";
}

// Closed by its button from beside it, a shutter that an earlier run opened stays closed, as it does in the
// run that opened it; walking into it again opens it.
TEST_F(GarageDoorsTest, AShutterSavedOpenStaysClosedWhenClosedFromBesideIt) {
    EnterDay();
    const Ref<GarageDoors> shutter = World::Find<Game::ShealdDoor>()->door;
    Prefs::SetInt(fmt::format("OpenDoor{}", shutter->doorIndex), 1);
    Restart();
    EnterDay();
    const Ref<GarageDoors> door = World::Find<Game::ShealdDoor>()->door;
    ASSERT_TRUE(door->IsOpen());
    const Ref<Object> doorway = Named("ShutterZone");
    const Vec3 inwards = glm::normalize(Flat(Named("TutorialDoorway2")->Position() - doorway->Position()));
    StandAt(doorway, inwards);
    Tap("ActionButton");
    Play(2);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(Named("ShutterBoard")->ActiveSelf());

    StandAt(doorway, inwards * 4.f);
    StandAt(doorway, inwards);
    EXPECT_TRUE(door->IsOpen());
}

} // namespace
