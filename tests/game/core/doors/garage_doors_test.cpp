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

} // namespace
