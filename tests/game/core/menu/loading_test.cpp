#include "game/core/menu/loading.h"

#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace {

using LoadingTest = GameTest;

// With nothing to lose there is no question: the game loads behind the menu's own screen, which stays at
// ninety for a moment that it can be read in.
TEST_F(LoadingTest, ANewGameLoadsBehindTheLoadingScreenHeldAtNinety) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    Tap("NewGameButton");
    ASSERT_TRUE(WidgetNamed("LoadingScreen").object);
    EXPECT_FALSE(WidgetNamed("ContinueButton").tappable);
    const auto& saved = Storage::OfApplication().All(Storage::Section::Save);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved.contains("GameSave"));

    ASSERT_TRUE(PlayUntil([] { return WidgetNamed("LoadingPercent").text == "90%"; }));
    const float ring = World::FindNamed("Ring")->Get<Image>()->FillAmount();
    Play(2);
    EXPECT_EQ(World::ActiveScene()->Name(), "MainMenu");
    EXPECT_EQ(WidgetNamed("LoadingPercent").text, "90%");
    EXPECT_NE(World::FindNamed("Ring")->Get<Image>()->FillAmount(), ring);
    EXPECT_TRUE(PlayUntilScene("Scene_Day", 0.5));
}

} // namespace
