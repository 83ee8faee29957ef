/*
 * Plays the taxi job by putting the car straight into its zones: a pickup, a paid ride, then a
 * second ride that is cut short. StatusWork both starts the job, in SetUp, and ends it, in the
 * test. Zones take turns as pickup and destination, so the order of the StopInZone calls decides
 * what each one means.
 */
#include "game/player/driving/taxi_work.h"

#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/cars/root_car.h"
#include "kits/vehicle/vehicle.h"
#include "support/game_test.h"

namespace {

// The first project car, whole or bare, is put down in the zones. The journey `taxi` drives it there.
class TaxiTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Tap("NewGameButton");
        ASSERT_TRUE(PlayUntilScene("Scene_Day"));
        Play(1);
        linker = Linker::instance();
        taxi = linker->taxiWork;
        car = linker->GetCarInfo(0).carController;
        linker->currentCar = car->object->Get<RootCar>();
        taxi->StatusWork();
    }

    void FitEveryPart() {
        QueueKey(Key::Z);
        Play(1);
    }

    Vec3 StopInZone(double seconds) {
        // Read before the car arrives, because by the end of the wait the job may have moved on to
        // another zone.
        const Pose zone = World::FindNamed("TaxiZone")->WorldPose();
        car->body->SetKinematic(false);
        car->Teleport(zone);
        Play(seconds);
        return zone.position;
    }

    bool Aboard() const { return taxi->currentCharacter->object->IsWithin(*car->object); }

    Ref<Linker> linker;
    Ref<TaxiWork> taxi;
    Ref<Vehicle> car;
};

TEST_F(TaxiTest, NeedsASeatAndPaysByTheDistanceUnlessTheJobIsEnded) {
    StopInZone(3);
    EXPECT_FALSE(Aboard());
    EXPECT_EQ(linker->uiManager->errorText->Text(), "Fit a passenger seat first");

    const Vec3 from = StopInZone(0);
    FitEveryPart();
    ASSERT_TRUE(PlayUntil([&] { return Aboard(); }));
    const int before = linker->gameController->money;
    const Vec3 to = StopInZone(3);
    // Only whole stretches of 5 m pay, 20 each: 52 m makes 10 stretches and 200.
    const int paid = before + 20 * static_cast<int>(glm::distance(from, to) / 5);
    EXPECT_EQ(linker->gameController->money, paid);

    StopInZone(2);
    ASSERT_TRUE(Aboard());
    // Too short a stop to be paid, so the job ends with the passenger still on the way.
    StopInZone(0.6);
    taxi->StatusWork();
    Play(4);
    EXPECT_EQ(linker->gameController->money, paid);
    EXPECT_FALSE(World::FindNamed("TaxiZone") || World::FindNamed("TaxiPassenger"));
}

} // namespace
