#include "game/core/menu/loading.h"

#include "engine/ui/image.h"
#include "support/game_test.h"

namespace {

using LoadingTest = GameTest;

// The game loads behind the menu's loading screen, which stays at ninety for a moment that it can be read in,
// its ring turning all the while.
TEST_F(LoadingTest, TheGameLoadsBehindTheLoadingScreenHeldAtNinety) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    World::Find<Loading>(Search::AlsoInactive)->LoadingActivate();
    Frames();
    ASSERT_TRUE(WidgetNamed("LoadingScreen").object);
    EXPECT_FALSE(WidgetNamed("ContinueButton").tappable);

    ASSERT_TRUE(PlayUntil([] { return WidgetNamed("LoadingPercent").text == "90%"; }));
    const float ring = World::FindNamed("Ring")->Get<Image>()->FillAmount();
    Play(2);
    EXPECT_EQ(World::ActiveScene()->Name(), "MainMenu");
    EXPECT_EQ(WidgetNamed("LoadingPercent").text, "90%");
    EXPECT_NE(World::FindNamed("Ring")->Get<Image>()->FillAmount(), ring);
    EXPECT_TRUE(PlayUntilScene("Scene_Day", 0.5));
}

} // namespace
