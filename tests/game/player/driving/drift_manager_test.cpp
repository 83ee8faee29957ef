/*
 * Drives a physical car into a slide and checks how the manager scores, multiplies and books it.
 * Start builds the manager with its widgets, then the car, and steers to full lock until a drift
 * is reported, so the fixture's tests begin in mid-drift with gas and steering still held. The
 * reward table needs no scene and is checked apart.
 */
#include "game/player/driving/drift_manager.h"

#include "content/vehicles/drivable_car.h"
#include "engine/input/controls.h"
#include "support/physics_test.h"

namespace {

// A real car sliding on an empty plain, in the modes that pay nothing. The journey `drift` sees to the money.
class DriftTest : public EngineTest {
protected:
    void Start(DriftMode mode, bool roadDetection = false) {
        ground = Floor()->object;
        BuildObject("Drift", {}, [&](Object& root) {
            drift = root.Add<DriftManager>();
            drift->driftMode = mode;
            drift->roadDetection = roadDetection;
            drift->driftScoreMenu = root.AddChild("Panel");
            drift->driftScoreMenu->SetActive(false);
            drift->delaySliderImage = root.AddChild("Gauge")->Add<Image>();
            for (Ref<Label>* label :
                 {&drift->driftScoreText, &drift->totalDriftScoreText, &drift->driftFactorText})
                *label = root.AddChild("Label")->Add<Label>();
        });
        BuildObject("Car", {},
                    [&](Object& root) { car = BuildDrivableCar(root, CarStyle::Coupe, kWhite).vehicle; });
        car->controlled = car->engineRunning = true;
        // Start never hands the car to the manager; the car is named in these shared settings
        // instead.
        VehicleSettings::Get().playerVehicle = car;
        VehicleSettings::Get().preset = HandlingPreset::Drift;
        Controls::SetOnScreen(DrivingControl::kGas, 1);
        Play(2);
        // Two seconds straight ahead give speed without a drift, so it is the steering that begins
        // one.
        ASSERT_FALSE(drift->isDrifting);
        Steer(1);
        ASSERT_TRUE(PlayUntil([&] { return drift->isDrifting; }));
    }

    static void Steer(float lock) { Controls::SetOnScreen(DrivingControl::kSteer, lock); }

    Ref<Object> ground;
    Ref<DriftManager> drift;
    Ref<Vehicle> car;
};

// Each rounded hundred pays 15, and halves go to the even hundred: 150 and 250 both count as 2 and
// pay 30, while 350 counts as 4 and pays 60. Below 100 nothing is paid, though 99.9 would round
// up.
TEST(DriftRewardTest, PaysByTheRoundedHundred) {
    for (const auto [result, reward] :
         {std::pair(99.9f, 0), {100, 15}, {149.9f, 15}, {150, 30}, {250, 30}, {350, 60}, {990, 150}})
        EXPECT_EQ(DriftManager::Reward(result), reward) << result;
}

TEST_F(DriftTest, AChangeOfSideKeepsTheDriftAndLeavingTheCarBooksItOnce) {
    Start(DriftMode::Power);
    Play(2.5);
    EXPECT_EQ(drift->driftFactor, 3);
    Steer(-1);
    Play(10);
    EXPECT_EQ(drift->driftFactor, 10);
    EXPECT_EQ(drift->totalDriftScore, 0);

    Time::SetScale(0);
    Frames();
    const float score = drift->driftScore;
    Frames(30);
    EXPECT_EQ(drift->driftScore, score);
    Time::SetScale(1);

    car->controlled = false;
    drift->EndDrift();
    Frames();
    EXPECT_FALSE(drift->isDriftingTemp);
    Play(0.9);
    EXPECT_TRUE(drift->driftScoreMenu->Active());
    Play(2);
    EXPECT_FALSE(drift->driftScoreMenu->Active());
    // With the factor at 10, a score of 500 books 5000. The tolerance equals one point of score,
    // so a second booking would show.
    EXPECT_NEAR(drift->totalDriftScore, score * 10, 10);
    EXPECT_EQ(drift->driftFactor, 1);
}

TEST_F(DriftTest, TheScoreWaitsForTheGaugeAndTheRoadAndAWallWipesIt) {
    Start(DriftMode::Delay, true);
    Play(0.5);
    EXPECT_FALSE(drift->driftScoreMenu->Active());
    Play(2);
    EXPECT_TRUE(drift->driftScoreMenu->Active());
    // The floor has no "Road" tag yet, so the panel is up but nothing is earned.
    EXPECT_EQ(drift->driftScore, 0);

    ground->tag = "Road";
    Play(1);
    EXPECT_GT(drift->driftScore, 15);
    // The block's centre lies 0.6 s ahead at the present velocity, which puts the hit within the
    // 0.9 s allowed.
    Block(car->object->Position() + car->body->Velocity() * 0.6f, {4, 4, 4})->object->tag = "Wall";
    EXPECT_TRUE(PlayUntil([&] { return drift->driftScore < 1; }, 0.9));
    EXPECT_TRUE(drift->isDrifting);
}

} // namespace
