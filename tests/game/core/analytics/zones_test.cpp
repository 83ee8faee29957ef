/*
 * Follows a new game from home to the garage, into the car, out again and back to the menu,
 * checking at each stop which zone's time is running.
 */
#include "game/core/analytics/time_counters.h"
#include "game/core/linker.h"
#include "game/player/controller/player.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"
#include "support/game_test.h"

namespace {

using enum InteresPointsEnum;
using testing::ElementsAre;

class TimeZones : public GameTest {
protected:
    std::vector<InteresPointsEnum> Counting() {
        // The short play lets the counters take in the latest move before their pause flags are
        // read.
        Play(0.2);
        std::vector<InteresPointsEnum> running;
        for (const Counter& counter : InterestPointCounter::Instance()->counters) {
            if (!counter.IsPaused) running.push_back(counter.InteresPoint);
        }
        return running;
    }
};

TEST_F(TimeZones, CountTimeOnFootAndStopWithTheScene) {
    Tap("NewGameButton");
    ASSERT_TRUE(PlayUntil(&Trekline::Player::canControl));
    EXPECT_THAT(Counting(), ElementsAre(Home));
    const Linker& linker = *Linker::instance();
    linker.playerRoot->player->Teleport(World::FindNamed("InventoryZone")->Position() + kUp);
    EXPECT_THAT(Counting(), ElementsAre(Garage));

    // The current car is set by hand, as the test calls EnterCar directly instead of walking up to
    // the car.
    Linker::instance()->currentCar = World::Find<RootCar>();
    linker.playerRoot->playerEnterExit->EnterCar();
    EXPECT_THAT(Counting(), ElementsAre(Driving));
    linker.playerRoot->playerEnterExit->ExitCar();
    // Getting out leaves the player in the garage zone, so its time resumes without another
    // teleport.
    EXPECT_THAT(Counting(), ElementsAre(Garage));
    World::Load("MainMenu");
    // The counter is still there in the menu, with all its zones paused.
    EXPECT_THAT(Counting(), ElementsAre());
}

} // namespace
