#include "game/core/menu/main_menu_controller.h"

#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/render/graphics_settings.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "framework/services/localization/languages.h"
#include "kits/translation/translations.h"
#include "support/game_test.h"

namespace {

class NewGameTest : public GameTest {
protected:
    void BeforeLaunch() override { Device::Profile().language = "en"; }

    void Arrive() {
        ASSERT_TRUE(PlayUntilScene("MainMenu"));
        ASSERT_TRUE(PlayUntil([] { return WidgetNamed("ContinueButton").tappable; }));
    }
};

// With nothing to lose there is no question. The game's scene is built in the frame after the tap, with no
// transition and no hold, behind a cover that is drawn once so that the tap is seen to be taken.
TEST_F(NewGameTest, ANewGameIsBuiltInTheNextFrameBehindACover) {
    Arrive();
    QueueTap("NewGameButton");
    Frames();
    EXPECT_TRUE(WidgetNamed("LoadingScreen").object);
    EXPECT_EQ(World::ActiveScene()->Name(), "MainMenu");
    Frames();
    EXPECT_EQ(World::ActiveScene()->Name(), "Scene_Day");
    EXPECT_FALSE(WidgetNamed("FadeScreen").object);
}

// Starting over takes the cars, the money and the open doors, and keeps what the player set: their language,
// frame rate and resolution, as the save of an earlier version holds them.
TEST_F(NewGameTest, StartingOverKeepsTheSettingsAndNothingElse) {
    Arrive();
    Tap("SettingsButton");
    Tap("Russian");
    Tap("GraphicsTab");
    Tap("Fps60");
    Tap("Resolution50");
    Tap("CloseButton");
    // Which asks for the banner before the ads have started: they refuse it in the log, and show it later.
    TakeLogged("Cannot request banner");
    SaveFile::Save("GameSave", true);
    SaveFile::Save("Money", 9000);
    SaveFile::Save("TutorialFirstStep", true);
    SaveFile::SaveBytes("Paint0", "old paint");
    Prefs::SetInt("OpenDoor0", 1);
    Restart();
    Arrive();

    Tap("NewGameButton");
    Tap("StartOverButton");
    ASSERT_TRUE(PlayUntilScene("Scene_Day"));
    Frames();
    EXPECT_EQ(Translations::CurrentLanguage(), Translations::kRussian);
    EXPECT_EQ(Languages::GetLanguage(), ZEB::Language::Russian) << "the framework's dialogs too";
    EXPECT_EQ(Display::Get().frameCap, 60);
    EXPECT_FLOAT_EQ(GraphicsSettings::Get().renderScale, 0.5f);
    for (const char* key : {"Money", "TutorialFirstStep", "Paint0"}) EXPECT_FALSE(SaveFile::Has(key)) << key;
    EXPECT_FALSE(Prefs::Has("OpenDoor0"));
    EXPECT_TRUE(SaveFile::Has("GameSave"));
}

} // namespace
