#include "game/core/game_controller.h"

#include "ads/placement/coffe_break_service.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "support/day_test.h"

namespace {

class MainMenu : public GameTest {
protected:
    void Arrive() {
        ASSERT_TRUE(PlayUntilScene("MainMenu"));
        ASSERT_TRUE(PlayUntil([] { return WidgetNamed("ContinueButton").tappable; }));
    }
};

TEST_F(MainMenu, TheBalanceStopsAtTheLargestValueAndIsSaved) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Arrive();
    const Ref<GameController> game = World::Find<GameController>();
    game->incomeMultiplier = true;
    game->AddMoney(kMost, "test");
    game->RemoveMoney(1, "test", "test");
    Restart();
    Arrive();
    EXPECT_EQ(World::Find<GameController>()->money, kMost - 1);
}

TEST_F(MainMenu, ASavedChoiceThatDoesNotExistTakesItsDefault) {
    const std::pair<const char*, int> defaults[] = {{"Language", 0}, {"ResolutionIndex", 1}};
    for (const int wrong : {7, -1}) {
        for (const auto& [key, _] : defaults) SaveFile::Save(key, wrong);
        Restart();
        Arrive();
        for (const auto& [key, index] : defaults) EXPECT_EQ(SaveFile::Load(key, wrong), index) << key;
    }
}

TEST_F(MainMenu, ANewGameStartsTheLastingTimeCountersFromZero) {
    Prefs::SetInt("PLAY_TIME_KEY", 5000);
    Prefs::SetFloat("Ip_TIME_7", 5000);
    Prefs::Save();
    Frames();
    Kill();
    Launch();
    Arrive();
    Tap("NewGameButton");
    ASSERT_TRUE(PlayUntilScene("Scene_Day"));
    Restart();
    EXPECT_LT(Prefs::GetInt("PLAY_TIME_KEY"), 10);
    EXPECT_EQ(Prefs::GetFloat("Ip_TIME_7"), 0);
}

// With ads, and the first car built, which a first launch would otherwise wait for.
class FirstLaunchTest : public GameTest {
protected:
    void EnterDay() {
        ASSERT_TRUE(PlayUntilScene("MainMenu"));
        SaveFile::Save("CarReady0", true);
        ContinueIntoTheDay();
    }

    float CoffeeBreakIn() {
        World::Find<CoffeBreakService>()->OnTimerUpdate += [this](float seconds) { left = seconds; };
        Frames(2);
        return left;
    }

    float left = -1; // seconds
};

// The first day of a new install waits longer for its first coffee break than every later one.
TEST_F(FirstLaunchTest, OnlyTheFirstDayOfAnInstallIsTheFirstLaunch) {
    EnterDay();
    EXPECT_NEAR(CoffeeBreakIn(), CoffeeBreakData::Current().FirstLaunchCooldown, 10);
    EXPECT_TRUE(Prefs::Has(GameController::FIRST_LAUNCH_KEY));
    for (int later = 0; later < 2; ++later) {
        Restart();
        EnterDay();
        EXPECT_NEAR(CoffeeBreakIn(), CoffeeBreakData::Current().Cooldown, 10);
    }
}

using RewardTest = DayTest;

// A reward is the player's, and saved, from the moment it is earned: leaving or a kill while its label flies
// loses nothing. The counter takes it in as the label lands.
TEST_F(RewardTest, ARewardIsSavedAsItIsEarnedAndCountedAsItsLabelLands) {
    EnterDay();
    const int before = Money();
    const auto shown = [] { return Links().uiManager->moneyText->Text(); };
    Links().gameController->AddMoneyFly(45);
    Frames();
    EXPECT_EQ(SaveFile::Load("Money", 0), before + 45);
    EXPECT_EQ(shown(), std::to_string(before));
    Play(1.1);
    EXPECT_EQ(shown(), std::to_string(before + 45));
    EXPECT_FALSE(World::FindNamed("MoneyFly")) << "the label is gone";

    Links().gameController->AddMoneyFly(30);
    Play(0.3);
    Kill();
    Launch();
    EnterDay();
    EXPECT_EQ(Money(), before + 75);
    EXPECT_EQ(shown(), std::to_string(before + 75));
}

} // namespace
