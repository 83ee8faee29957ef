#include "ads/placement/interstitial_ads_offer.h"
#include "ads/placement/jep_ads.h"
#include "content/screens/house_ads.h"
#include "engine/device/device.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "game/core/game_controller.h"
#include "game/core/linker.h"
#include "outside/service.h"
#include "support/game_test.h"

namespace {

using JEP::Waterfall::WaterfallController;

class FullscreenAds : public GameTest {
protected:
    // `reportDelay`: seconds after an ad's window goes that its network says how it ended; 0 says it before.
    static void Network(float reportDelay, float silentRate = 0, float fillRate = 0.9f) {
        Device::Profile().services = Json::Record{
            {"mediation",
             Json::Record{{"reportDelay", reportDelay}, {"silentRate", silentRate}, {"fillRate", fillRate}}}};
    }

    static bool AdUp() { return WidgetNamed("CloseAdButton").tappable; }
    static JEPAds::Controller& Ads() { return *JEPAds::JepController(); }
    static bool InterstitialDue() {
        return Ads().IsInterstitialAdAvailable() && !Ads().IsInterstitialCooldownActive();
    }
    static int Money() { return Linker::instance()->gameController->money; }
    static int AdMoney() { return Linker::instance()->gameController->adMoney; }

    // Asks for the money that a rewarded ad brings, and keeps the ad up for so long.
    void WatchForMoney(double seconds) {
        ASSERT_TRUE(PlayUntil([] { return Ads().IsRewardedAdAvailable(); }, 30));
        Tap("MoneyAdButton");
        ASSERT_TRUE(PlayUntil(AdUp, 2));
        Play(seconds);
        Tap("CloseAdButton");
    }

    static constexpr double kSeenThrough = 6; // seconds of a rewarded ad that earn its reward
};

// An ad that the player leaves open holds the game behind it, and nothing gives up on it meanwhile.
TEST_F(FullscreenAds, AnInterstitialHeldOnScreenHoldsTheSceneChangeUntilItCloses) {
    ContinueIntoTheDay();
    ASSERT_TRUE(PlayUntil(InterstitialDue, 60));
    Tap("SettingsButton");
    Tap("MainMenuButton");
    ASSERT_TRUE(PlayUntil(AdUp, 5));
    Play(60);
    EXPECT_EQ(World::ActiveScene()->Name(), "Scene_Day");
    EXPECT_EQ(TakeLogged("treating as skip/fail"), 0);
    EXPECT_EQ(TakeLogged("No word from the network"), 0);

    Tap("CloseAdButton");
    EXPECT_TRUE(PlayUntilScene("MainMenu", 10));
    EXPECT_EQ(TakeLogged("treating as skip/fail"), 0);
}

// The scene alone never rules the ad out: only the question that also weighs the ad's state does, and the ad
// comes up only when the offer is asked to show itself through the transition.
TEST_F(FullscreenAds, TheSceneChangeOfferDecidesByTheAdsStateAndShowsNothingOnItsOwn) {
    ContinueIntoTheDay();
    ASSERT_TRUE(PlayUntil(InterstitialDue, 60));
    const auto& offers = ZEB::SceneManagement::SceneLoaderBase::OffersList();
    const auto listed = std::ranges::find_if(offers, [](const ZEB::SceneOfferPtr& offer) {
        return bool(std::dynamic_pointer_cast<ZEB::SceneManagement::InterstitialAdsOffer>(offer));
    });
    ASSERT_NE(listed, offers.end());
    ZEB::ISceneOffer& offer = **listed;
    EXPECT_TRUE(offer.CanBeShown("InitScene") && offer.CanBeShown("Scene_Day"));
    EXPECT_FALSE(offer.CanBeShown("InitScene", "MainMenu"));
    EXPECT_TRUE(offer.CanBeShown("Scene_Day", "MainMenu"));
    EXPECT_EQ(offer.OnShow("Scene_Day"), ZEB::OfferReply::Skipped);
    Play(1);
    EXPECT_FALSE(AdUp());
    EXPECT_TRUE(InterstitialDue());
}

// On a phone the game often has its focus back before the network's word of the reward and of the close
// reaches it. In either order an ad watched to the end pays once, and one closed early pays nothing.
TEST_F(FullscreenAds, ARewardedAdPaysOnceWhetherItsWindowOrItsNetworksWordGoesFirst) {
    ContinueIntoTheDay();
    const int paid = AdMoney();
    for (const float reportDelay : {0.f, 2.f}) {
        Network(reportDelay);
        const int before = Money();
        WatchForMoney(kSeenThrough);
        Play(reportDelay + 1);
        EXPECT_EQ(Money(), before + paid) << reportDelay;
        EXPECT_TRUE(Application::Focused()) << reportDelay;

        WatchForMoney(1);
        Play(reportDelay + 1);
        EXPECT_EQ(Money(), before + paid) << reportDelay;
    }
    EXPECT_EQ(TakeLogged("comes after the ad had ended"), 2);
    EXPECT_EQ(TakeLogged("No word from the network"), 0);
}

// However an interstitial's end is learnt, the scene change goes on with it, the cooldown starts from it
// once, and the next ad competes afresh: word of it that comes once its window has gone ends nothing again,
// and leaves alone the ad that was loaded meanwhile.
TEST_F(FullscreenAds, AnInterstitialEndsOnceWhetherItsWindowOrItsNetworksWordGoesFirst) {
    ContinueIntoTheDay();
    constexpr float kReportDelay = 4;
    for (const float reportDelay : {0.f, kReportDelay}) {
        Network(reportDelay, 0, 1);
        ASSERT_TRUE(PlayUntil(InterstitialDue, 90)) << reportDelay;
        const std::string scene(World::ActiveScene()->Name());
        Tap(scene == "MainMenu" ? "ContinueButton" : "SettingsButton");
        if (scene != "MainMenu") Tap("MainMenuButton");
        ASSERT_TRUE(PlayUntil(AdUp, 5)) << reportDelay;
        Tap("CloseAdButton");
        const double closed = Time::SinceLaunch();
        EXPECT_TRUE(PlayUntil([&] { return World::ActiveScene()->Name() != scene; }, 3)) << reportDelay;
        ASSERT_TRUE(PlayUntil([] { return Ads().IsInterstitialAdAvailable(); }, kReportDelay - 1))
            << reportDelay;

        Play(kReportDelay + 0.5 - (Time::SinceLaunch() - closed));
        EXPECT_TRUE(Ads().IsInterstitialAdAvailable()) << reportDelay;
        EXPECT_NEAR(Ads().GetInterstitialCooldownRemainingSeconds(),
                    Ads().GetInterstitialCooldownSeconds() - (Time::SinceLaunch() - closed), 0.1)
            << reportDelay;
    }
    EXPECT_EQ(TakeLogged("comes after the ad had ended"), 1);
}

// A handler of the reward that throws keeps neither the others from hearing of it, nor the game, put away
// and brought back under the ad, from having its focus and its frames back as the ad goes.
TEST_F(FullscreenAds, AThrowingHandlerOfTheRewardLeavesTheGameFocusedRunningAndPaid) {
    ContinueIntoTheDay();
    Service<Mediation>().Events(AdKind::Rewarded).rewardEarned +=
        [](const std::string&, const AdPtr&) { throw std::runtime_error("a handler that breaks"); };
    const int before = Money();
    ASSERT_TRUE(PlayUntil([] { return Ads().IsRewardedAdAvailable(); }, 30));
    Tap("MoneyAdButton");
    ASSERT_TRUE(PlayUntil(AdUp, 2));
    app->SetFocused(false);
    app->SetPaused(true);
    app->SetFocused(true);
    app->SetPaused(false);
    Play(kSeenThrough);
    Tap("CloseAdButton");
    Play(1);
    EXPECT_TRUE(Application::Focused());
    EXPECT_FALSE(Application::Paused());
    EXPECT_EQ(Money(), before + AdMoney());
    EXPECT_EQ(TakeLogged("a handler that breaks"), 1);
}

// A network that goes with its ad still up leaves the game its focus and its frames, and the one who asked
// for the reward hears within the bound that it paid nothing.
TEST_F(FullscreenAds, ANetworkThatGoesWithItsAdUpLeavesTheGameFocusedRunningAndUnpaid) {
    ContinueIntoTheDay();
    const int before = Money();
    ASSERT_TRUE(PlayUntil([] { return Ads().IsRewardedAdAvailable(); }, 30));
    Tap("MoneyAdButton");
    ASSERT_TRUE(PlayUntil(AdUp, 2));
    app->SetPaused(true);
    app->SetPaused(false);
    Play(kSeenThrough);
    EXPECT_TRUE(Application::Paused());

    InstallService<Mediation>(std::make_unique<LocalMediation>(MakeHouseAdScreen()));
    EXPECT_TRUE(Application::Focused());
    EXPECT_FALSE(Application::Paused());
    Tap("CloseAdButton");
    Play(WaterfallController::kLongestFocusWhileAdUnreported + 1);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(TakeLogged("No word from the network"), 1);
}

} // namespace
