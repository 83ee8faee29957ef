#include "ads/placement/ads_custom_manager.h"
#include "ads/placement/coffe_break_service.h"
#include "ads/placement/jep_ads.h"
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
    static bool Warned() { return WidgetNamed("CoffeeBreakWarning").object != nullptr; }
    static bool InterstitialReady() { return JEPAds::JepController()->IsInterstitialAdAvailable(); }

    static constexpr int kCooldown = 20;             // seconds
    static constexpr int kInterstitialCooldown = 60; // seconds, as the ads are configured
    int warnDelay = 3;
};

// Due with no interstitial at hand, a break with a warning is pushed back by its length until one has
// loaded, and then comes; one without a warning rests until some interstitial has ended, and counts from
// the start with that.
TEST_F(CoffeeBreak, ABreakThatFallsDueWithoutAnAdWaitsForOneOrRestsUntilAnInterstitialHasEnded) {
    for (const int delay : {3, 0}) {
        warnDelay = delay;
        Restart();
        ContinueIntoTheDay();
        Play(3 * kCooldown);
        EXPECT_FALSE(AdUp()) << delay;

        Network(1);
        if (delay == 0) {
            ASSERT_TRUE(PlayUntil(InterstitialReady, 20));
            EXPECT_FALSE(PlayUntil(AdUp, 3 * kCooldown));
            AdsCustomManager::instance()->ShowInterstitial();
        }
        ASSERT_TRUE(PlayUntil(AdUp, 20)) << delay;
        Tap("CloseAdButton");
        // The interstitials' own cooldown of a minute is the longer wait.
        EXPECT_FALSE(PlayUntil(AdUp, kInterstitialCooldown - 5)) << delay;
        EXPECT_TRUE(PlayUntil(AdUp, 10)) << delay;
        Tap("CloseAdButton");
    }
}

// The game has its window back when the ad goes, whether or not the network says so: the pedals come
// back with it, and the interstitials' cooldown starts as after any other ad.
TEST_F(CoffeeBreak, AnAdThatNeverSaysItHasGoneGivesThePedalsBackAsItClosesAndStartsTheCooldown) {
    ContinueIntoTheDay();
    Network(1, 1);
    const Ref<Object> pedals = World::Find<CoffeBreakService>()->drivingButtons;
    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_TRUE(PlayUntil(AdUp, kInterstitialCooldown + kCooldown)) << ad;
        EXPECT_FALSE(pedals->ActiveSelf());
        Play(40); // longer than anything waits for word of it
        EXPECT_TRUE(AdUp()) << ad;
        EXPECT_FALSE(pedals->ActiveSelf());
        Tap("CloseAdButton");
        EXPECT_TRUE(PlayUntil([&] { return pedals->ActiveSelf(); }, 1)) << ad;
        if (ad == 0) EXPECT_FALSE(PlayUntil(AdUp, kInterstitialCooldown - 5));
    }
    EXPECT_EQ(TakeLogged("the interstitial's window went"), 2);
}

// No-ads switched on as the player plays: no warning counts down to an ad that will not come.
TEST_F(CoffeeBreak, WithNoAdsSwitchedOnNoWarningCountsDownAnyMore) {
    ContinueIntoTheDay();
    Network(1);
    ASSERT_TRUE(PlayUntil(Warned, 2 * kCooldown));
    Device::Profile().noAds = true;
    Frames();
    EXPECT_FALSE(PlayUntil([] { return Warned() || AdUp(); }, 5 * kCooldown));
}

// An interstitial of another placement ends the break's countdown too: a warning that shows stays, and
// counts down again from the start.
TEST_F(CoffeeBreak, AWarningThatShowsAsAnotherInterstitialClosesStaysAndCountsFromTheStart) {
    ContinueIntoTheDay();
    Network(1);
    ASSERT_TRUE(PlayUntil(Warned, 2 * kCooldown));
    AdsCustomManager::instance()->ShowInterstitial();
    ASSERT_TRUE(PlayUntil(AdUp, 2));
    Tap("CloseAdButton");
    Play(1);
    ASSERT_TRUE(Warned());
    const std::string text = World::Find<CoffeBreakService>()->warnView->mesage->Text();
    EXPECT_TRUE(text.ends_with(" " + std::to_string(kCooldown - 1))) << text;
}

} // namespace
