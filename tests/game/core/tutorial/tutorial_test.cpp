#include "game/core/tutorial/tutorial.h"

#include "engine/navigation/navigation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widgets.h"
#include "framework/core/analytics/analytics_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/conveyor_upgrade.h"
#include "support/day_test.h"

namespace {

constexpr int kAll = 99;
constexpr float kReach = 1.5f; // m from the floor that a player can walk on to what the guide points at

struct QuitPoint {
    const char* when;
    int fitted;       // parts of the first car, after the doors
    bool driven;      // into the car once it is complete
    const char* done; // the step saved by then, if any
};

constexpr QuitPoint kQuitPoints[] = {
    {"after the doors", 0, false, "TutorialFirstStep"},
    {"half way through the first car", 7, false, "TutorialFirstStep"},
    {"with the first car complete", kAll, false, "TutorialFirstStep"},
    {"after the first drive", kAll, true, "TutorialSecondStep"},
};

class TutorialFixture : public DayTest {
protected:
    static RootCar& Car() { return *Links().gameController->firstCar; }

    void ThroughTheDoors() {
        for (const char* doorway : {"TutorialDoorway0", "TutorialDoorway1", "TutorialDoorway2"})
            StandAt(Named(doorway));
    }

    void Fit(int count) {
        int fitted = 0;
        for (const auto& row : Car().carConstructor->constructorData) {
            CarElement& part = *row.detailCar->carElement;
            if (part.installed) continue;
            if (fitted++ == count) break;
            part.Setup();
        }
        Play(0.5);
    }

    void IntoTheCar() {
        Car().carConstructor->driverDoor->DoorStatus();
        for (int impatience = 0; impatience < 3; ++impatience, Play(0.5))
            Car().carEnterExit->StatusCarEnter();
    }

    // The marker is shown, and the walkable floor leads from the player to within reach of it.
    static void ExpectTheGuideReachable(std::string_view when) {
        const Object& marker = *Links().pointTutorial;
        ASSERT_TRUE(marker.Active()) << when;
        const std::optional<Vec3> floor = Navigation::NearestPoint(marker.Position(), 3);
        ASSERT_TRUE(floor) << when << ": the guide points at " << Json(marker.Position()).Dump();
        EXPECT_LT(glm::distance(*floor, marker.Position()), 3.f) << when;
        std::vector<Vec3> corners;
        const Vec3 feet = Links().playerRoot->player->controller->GetPlayerBottomPosition();
        EXPECT_EQ(Navigation::FindPath(feet, *floor, corners), PathStatus::Complete) << when;
        ASSERT_FALSE(corners.empty()) << when;
        EXPECT_LT(glm::length(Flat(corners.back() - *floor)), kReach) << when;
    }
};

class TutorialTest : public TutorialFixture, public testing::WithParamInterface<QuitPoint> {};

// However far a new player came before the game was killed, the guide leads on from there to a place that can
// be walked to, and the step in hand can still be finished.
TEST_P(TutorialTest, AKillLeavesTheTutorialFinishableWithTheGuideWithinReach) {
    const QuitPoint& point = GetParam();
    EnterDay();
    ThroughTheDoors();
    Fit(point.fitted);
    if (point.driven) IntoTheCar();
    EXPECT_TRUE(SaveFile::Has(point.done));
    Kill();
    Launch();
    EnterDay();
    Play(1.5);
    ExpectTheGuideReachable(point.when);

    Fit(kAll);
    IntoTheCar();
    EXPECT_TRUE(SaveFile::Has("TutorialSecondStep") && Links().playerRoot->inCar);
}

INSTANTIATE_TEST_SUITE_P(AtEachPoint, TutorialTest, testing::ValuesIn(kQuitPoints));

using TutorialGuideTest = TutorialFixture;

// While parts are loose the line and the marker go to the first of them. Once all are fitted the marker
// stands on the body, and the line stays on a part, where the player's eye has followed it.
TEST_F(TutorialGuideTest, OnceTheFirstCarIsCompleteTheMarkerStandsOnItsBody) {
    EnterDay();
    ThroughTheDoors();
    const Tutorial& guide = *Links().tutorial;
    const auto lineEnd = [] { return Links().playerRoot->playerDetail->lineRenderer->points.at(1); };
    const auto onAPart = [&] {
        return std::ranges::any_of(guide.secondElements, [&](const Tutorial::TutorialElements& row) {
            return glm::distance(row.meshRenderer->WorldBounds().Center(), lineEnd()) < 0.01f;
        });
    };
    Fit(7);
    const auto loose = std::ranges::find(guide.secondElements, false, &Tutorial::TutorialElements::busy);
    ASSERT_NE(loose, guide.secondElements.end());
    const Vec3 next = loose->meshRenderer->WorldBounds().Center();
    EXPECT_THAT(lineEnd(), IsNear(next, 0.01f));
    EXPECT_THAT(Links().pointTutorial->Position(), IsNear(next, 0.01f));

    Fit(kAll);
    EXPECT_THAT(Links().pointTutorial->Position(), IsNear(guide.car->WorldBounds().Center(), 0.01f));
    EXPECT_TRUE(onAPart()) << Json(lineEnd()).Dump();
}

// Before the walk is done the factory's start, which a car completed in an earlier run may call, leaves the
// walk where it was: the next doors still finish it.
TEST_F(TutorialGuideTest, TheFactorysStartDoesNotRewindTheWalk) {
    EnterDay();
    StandAt(Named("TutorialDoorway0"));
    const Vec3 next = Links().tutorial->firstStepElements.at(1)->WorldBounds().Center();
    ASSERT_THAT(Links().pointTutorial->Position(), IsNear(next, 0.01f));
    Links().tutorial->StartFactoryTutorial();
    Frames();
    EXPECT_THAT(Links().pointTutorial->Position(), IsNear(next, 0.01f));
    for (const char* doorway : {"TutorialDoorway1", "TutorialDoorway2"}) StandAt(Named(doorway));
    EXPECT_TRUE(SaveFile::Has("TutorialFirstStep"));
}

// The factory's hints with the first car built, and as many station bots as each case has bought.
class FactoryHintsTest : public DayTest {
protected:
    void BeforeLaunch() override {
        DayTest::BeforeLaunch();
        ZEB::AnalyticsManager::OnLogEvent() +=
            [this](const std::string&, const ZEB::AnalyticsManager::Fields& fields) {
                messages.push_back(ZEB::AnalyticsManager::ConvertFieldsToString(fields));
            };
    }

    void SetUp() override {
        DayTest::SetUp();
        SaveFile::Save("CarReady0", true);
        EnterDay();
        Money() = 1'000'000;
    }

    static Tutorial& Guide() { return *Links().tutorial; }
    static void BuyBots(int count) {
        for (int bot = 0; bot < count; ++bot) Guide().firstConveyorController->ConveyorUpd()->UpgradeBot();
    }
    static bool PointsAt(Tutorial::FactoryTarget target) {
        const Vec3 middle = Guide().thirdStepElements[target]->WorldBounds().Center();
        return glm::distance(Links().pointTutorial->Position(), middle) < 0.01f;
    }
    int Completions() const {
        return static_cast<int>(std::ranges::count(messages, "message:Scene_Day_conveer_tutorial_complete"));
    }

    std::vector<std::string> messages;
};

// A stage that a bot works is skipped, also when the bot is bought while its hint is up.
TEST_F(FactoryHintsTest, TheHintsPassOverTheStagesThatStationBotsWork) {
    EXPECT_TRUE(PointsAt(Tutorial::kFirstCrate));
    Guide().HintMotorr();
    EXPECT_TRUE(PointsAt(Tutorial::kEngine));
    BuyBots(1);
    EXPECT_TRUE(PointsAt(Tutorial::kGearbox));
    BuyBots(1);
    EXPECT_TRUE(PointsAt(Tutorial::kWelding));
    Guide().WheelsHint();
    EXPECT_TRUE(PointsAt(Tutorial::kWheels));
    BuyBots(1);
    EXPECT_TRUE(PointsAt(Tutorial::kWheels)) << "not back to the welding";
    EXPECT_EQ(Completions(), 0);
    BuyBots(1);
    EXPECT_TRUE(SaveFile::Has("TutorialThirdStep"));
    EXPECT_FALSE(Links().pointTutorial->Active());
    EXPECT_EQ(Completions(), 1);
}

TEST_F(FactoryHintsTest, WithEveryStationWorkedTheFirstHintEndsTheTutorialOnce) {
    BuyBots(4);
    Guide().HintMotorr();
    EXPECT_TRUE(Guide().completeTutorial);
    Guide().CompleteThird();
    Guide().HintMotorr();
    EXPECT_EQ(Completions(), 1);
    Play(1);
    EXPECT_FALSE(Links().pointTutorial->Active());
}

using PointingHandsTest = DayTest;

// A new player's eye is drawn to the stick by a ring that comes and goes round it.
TEST_F(PointingHandsTest, ARingPulsesRoundWhatTheHandPointsAt) {
    EnterDay();
    const Ref<Object> ring = Named("JoystickHint", "Glow");
    ASSERT_TRUE(ring->Active());
    std::vector<float> alphas;
    for (int sample = 0; sample < 5; ++sample, Play(0.25)) alphas.push_back(ring->Get<Image>()->color.a);
    EXPECT_GT(std::ranges::max(alphas) - std::ranges::min(alphas), 0.5f);
    Widget::Visible(); // which lays the screen out
    const Rect around = ring->Get<UiRect>()->OnScreen(),
               stick = Named("StickBase")->Get<UiRect>()->OnScreen();
    EXPECT_THAT(around.Center(), IsNear(stick.Center(), 1));
    EXPECT_GT(around.Size().x, stick.Size().x);
}

// Once the stick has been dragged the hint over it is gone, also from every later game.
TEST_F(PointingHandsTest, TheStickIsPointedAtUntilItIsFirstDragged) {
    EnterDay();
    ASSERT_TRUE(Named("JoystickHint")->Active());
    const Vec2 stick = WidgetNamed("StickBase").rect.Center();
    Input::Queue(Touch{0, Touch::Stage::Began, stick});
    Frames();
    Input::Queue(Touch{0, Touch::Stage::Moved, stick + Vec2(60, 0)});
    Frames();
    Input::Queue(Touch{0, Touch::Stage::Ended, stick + Vec2(60, 0)});
    Frames();
    EXPECT_FALSE(Named("JoystickHint")->Active());
    EXPECT_TRUE(SaveFile::Has("JOYSTICKTUTORIALCOMPLETEKEY"));

    Restart();
    EnterDay();
    EXPECT_FALSE(Named("JoystickHint")->Active());
}

} // namespace
