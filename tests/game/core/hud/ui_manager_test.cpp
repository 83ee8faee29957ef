#include "game/core/hud/ui_manager.h"

#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/root_car.h"
#include "support/day_test.h"

namespace {

class UiManagerTest : public DayTest {
protected:
    static RootCar& Car() { return *Links().gameController->firstCar; }

    void GetIn() {
        StandAt(Car().object, {-1.6f, 0, 0});
        if (!Car().carConstructor->driverDoor->IsOpen()) Car().carConstructor->driverDoor->DoorStatus();
        for (int impatience = 0; impatience < 3 && !Links().playerRoot->inCar; ++impatience, Play(0.5))
            Car().carEnterExit->StatusCarEnter();
        ASSERT_TRUE(Links().playerRoot->inCar);
    }

    void GetOut() {
        Tap("EnterExitButton");
        EXPECT_FALSE(WidgetNamed("EnterExitButton").object) << "a second tap is not offered";
        ASSERT_TRUE(
            PlayUntil([] { return !Links().playerRoot->inCar && !Links().playerRoot->inCarTransfer; }));
    }
};

// The teleport does nothing for a car that is not ready to move, so it is not offered in one.
TEST_F(UiManagerTest, TheTeleportIsOfferedAtTheWheelOnlyOfACarReadyToMove) {
    EnterDay();
    QueueKey(Key::Z);
    Play(1);
    GetIn();
    EXPECT_TRUE(WidgetNamed("TeleportButton").tappable);
    GetOut();

    Car().SetReadyCarState(false);
    GetIn();
    EXPECT_FALSE(WidgetNamed("TeleportButton").object);
    EXPECT_TRUE(WidgetNamed("EnterExitButton").tappable);
}

} // namespace
