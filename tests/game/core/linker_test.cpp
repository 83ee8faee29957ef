/*
 * Checks the linker, the one place through which a scene's main objects are reached, in the menu
 * and in the day. A scene has its own linker, so it must be fetched again after a load. What the
 * scene lacks stays null in it, and car rows are looked up by the car's id.
 */
#include "game/core/linker.h"

#include "game/core/game_controller.h"
#include "game/player/controller/player.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/root_car.h"
#include "kits/paint/paint_fill.h"
#include "kits/vehicle/vehicle.h"
#include "kits/wayfinding/minimap.h"
#include "support/game_test.h"

namespace {

using LinkerTest = GameTest;

TEST_F(LinkerTest, TheMenuLinksOnlyWhatItHasAndTheDayLinksItsOwn) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    const Ref<Linker> menu = Linker::instance();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->menu);
    EXPECT_TRUE(menu->gameController);
    EXPECT_FALSE(menu->playerRoot);
    EXPECT_FALSE(menu->minimap);
    EXPECT_FALSE(menu->paintFill);

    World::Load("Scene_Day");
    ASSERT_TRUE(PlayUntilScene("Scene_Day"));
    Frames(2);
    const Ref<Linker> day = Linker::instance();
    ASSERT_TRUE(day);
    // The day brings a new linker; a reference kept from the menu does not turn into it.
    EXPECT_NE(day, menu);
    EXPECT_FALSE(day->menu);
    EXPECT_EQ(day->minimap, World::Find<Minimap>());
    EXPECT_TRUE(day->paintFill);
    const Trekline::Player& player = *day->playerRoot->player;
    // The camera links must be the very objects that the player uses, not others of the same type.
    EXPECT_EQ(day->characterCamera, player.smoothLook);
    EXPECT_EQ(day->cameraControlCharacter, player.cameraControl);
}

TEST_F(LinkerTest, EachRowOfTheCarTableIsTheCarOfThatId) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    World::Load("Scene_Day");
    ASSERT_TRUE(PlayUntilScene("Scene_Day"));
    Frames(2);
    Linker& linker = *Linker::instance();
    // An empty table would let the loop below pass without checking a single car.
    ASSERT_FALSE(linker.carInfo.empty());
    for (int id = 0; id < std::ssize(linker.carInfo); ++id) {
        const Linker::CarRoot& row = linker.GetCarInfo(id);
        ASSERT_TRUE(row.carController && row.carEnterExit && row.carConstructor) << id;
        // The row's position and the car's own id must agree, since callers use the id as the
        // index.
        EXPECT_EQ(row.carController->object->Get<RootCar>()->id, id);
        EXPECT_EQ(row.carEnterExit->object, row.carController->object) << id;
    }
    // The size is the first id past the end: with three cars, 3 must throw.
    EXPECT_THROW(linker.GetCarInfo(std::ssize(linker.carInfo)), std::out_of_range);
}

} // namespace
