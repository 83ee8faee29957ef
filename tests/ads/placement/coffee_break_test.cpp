#include "ads/placement/coffe_break_service.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "framework/core/ads/ads_interop.h"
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

TEST_F(CoffeeBreak, AnAdThatNeverSaysItHasGoneGivesTheCarBackAndAResumeFreesTheAds) {
    ContinueIntoTheDay();
    Network(1, 1);
    ASSERT_TRUE(PlayUntil(AdUp, 2 * kCooldown));
    const Ref<Object> buttons = World::Find<CoffeBreakService>()->drivingButtons;
    EXPECT_FALSE(buttons->ActiveSelf());
    Tap("CloseAdButton");
    Play(ZEB::AdsInterop::longestAdSilence - 1);
    EXPECT_FALSE(buttons->ActiveSelf());
    Play(2);
    EXPECT_TRUE(buttons->ActiveSelf());
    EXPECT_EQ(TakeLogged("no word of the interstitial's end"), 1);

    // The ads still count that one as on screen, until the player comes back to the game.
    EXPECT_FALSE(PlayUntil(AdUp, 3 * kCooldown));
    app->SetPaused(true);
    Frames(2);
    app->SetPaused(false);
    EXPECT_EQ(TakeLogged("app resumed while fullscreen ad was showing"), 1);
    EXPECT_TRUE(PlayUntil(AdUp, 2 * kCooldown));
}

} // namespace
