#include "ads/placement/jep_ads.h"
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

} // namespace
