#include "ads/placement/interstitial_ads_offer.h"
#include "ads/placement/jep_ads.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "support/game_test.h"

namespace {

class FullscreenAds : public GameTest {
protected:
    static bool AdUp() { return WidgetNamed("CloseAdButton").tappable; }
    static bool InterstitialDue() {
        const auto ads = JEPAds::JepController();
        return ads->IsInterstitialAdAvailable() && !ads->IsInterstitialCooldownActive();
    }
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
    EXPECT_EQ(TakeLogged("goes on without it"), 0);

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

} // namespace
