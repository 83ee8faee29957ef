#include "ads/placement/ads_custom_manager.h"
#include "ads/placement/coffe_break_service.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "support/game_test.h"

namespace {

// A break every 20 seconds of play, over a network that has no ads to begin with.
class CoffeeBreak : public GameTest {
protected:
    void BeforeLaunch() override {
        Assets::Override(
            "remote/coffee_break.json",
            fmt::format(R"({{"IsActive": true, "WaitUntilCarConstruction": false, "WarnDelay": {0},
                                         "FirstLaunchCooldown": {1}, "Cooldown": {1}}})",
                        warnDelay, kCooldown));
        Network(0);
    }

    static void Network(float fillRate, float silentRate = 0) {
        Device::Profile().services =
            Json::Record{{"mediation", Json::Record{{"fillRate", fillRate}, {"silentRate", silentRate}}}};
    }

    static bool AdUp() { return WidgetNamed("CloseAdButton").tappable; }

    static constexpr int kCooldown = 20; // seconds
    int warnDelay = 3;
};

TEST_F(CoffeeBreak, ABreakThatFallsDueWithoutAnAdComesWithTheNextOneLoadedAndKeepsItsRhythm) {
    for (const int delay : {0, 3}) {
        warnDelay = delay;
        Restart();
        ContinueIntoTheDay();
        Play(3 * kCooldown);
        EXPECT_FALSE(AdUp()) << delay;

        Network(1);
        ASSERT_TRUE(PlayUntil(AdUp, 20)) << delay;
        EXPECT_EQ(TakeLogged("waiting for the next interstitial to load"), delay == 0 ? 1 : 0);
        Tap("CloseAdButton");
        // The interstitials' own cooldown of a minute is the longer wait.
        EXPECT_FALSE(PlayUntil(AdUp, 55)) << delay;
        EXPECT_TRUE(PlayUntil(AdUp, 10)) << delay;
        Tap("CloseAdButton");
    }
}

// The game has its window back when the ad goes, whether or not the network says so: the pedals come
// back with it, and the next break comes with its ad.
TEST_F(CoffeeBreak, AnAdThatNeverSaysItHasGoneGivesThePedalsBackAsItClosesAndLeavesTheAdsFree) {
    ContinueIntoTheDay();
    Network(1, 1);
    const Ref<Object> pedals = World::Find<CoffeBreakService>()->drivingButtons;
    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_TRUE(PlayUntil(AdUp, 2 * kCooldown)) << ad;
        EXPECT_FALSE(pedals->ActiveSelf());
        Play(40); // longer than anything waits for word of it
        EXPECT_TRUE(AdUp()) << ad;
        EXPECT_FALSE(pedals->ActiveSelf());
        Tap("CloseAdButton");
        EXPECT_TRUE(PlayUntil([&] { return pedals->ActiveSelf(); }, 1)) << ad;
    }
    EXPECT_EQ(TakeLogged("app resumed while waiting for interstitial close"), 2);
}

// An interstitial of another placement ends the break's countdown too: a warning that shows stays, and
// counts down again from the start.
TEST_F(CoffeeBreak, AWarningThatShowsAsAnotherInterstitialClosesStaysAndCountsFromTheStart) {
    ContinueIntoTheDay();
    Network(1);
    const auto warned = [] { return WidgetNamed("CoffeeBreakWarning").object != nullptr; };
    ASSERT_TRUE(PlayUntil(warned, 2 * kCooldown));
    AdsCustomManager::instance()->ShowInterstitial();
    ASSERT_TRUE(PlayUntil(AdUp, 2));
    Tap("CloseAdButton");
    Play(1);
    ASSERT_TRUE(warned());
    const std::string text = World::Find<CoffeBreakService>()->warnView->mesage->Text();
    EXPECT_TRUE(text.ends_with(" " + std::to_string(kCooldown - 1))) << text;
}

} // namespace
