#include "game/core/menu/settings_controller.h"

#include "engine/audio/audio_mixer.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/render/daylight.h"
#include "engine/render/graphics_settings.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "framework/services/localization/languages.h"
#include "kits/translation/translations.h"
#include "kits/vehicle/vehicle_settings.h"
#include "support/game_test.h"

namespace {

struct FirstStart {
    const char* deviceLanguage;
    std::string_view language;
    int saved;
    ZEB::Language framework; // that of the framework's dialogs
};

// On its own the framework would take Russian for a device in Ukrainian, and it does so until the first menu.
constexpr FirstStart kFirstStarts[] = {{"en", Translations::kEnglish, 0, ZEB::Language::English},
                                       {"ru", Translations::kRussian, 1, ZEB::Language::Russian},
                                       {"uk", Translations::kEnglish, 0, ZEB::Language::English}};

class SettingsTest : public GameTest, public testing::WithParamInterface<FirstStart> {
protected:
    void BeforeLaunch() override { Device::Profile().language = GetParam().deviceLanguage; }

    void OpenGraphics() {
        ASSERT_TRUE(PlayUntilScene("MainMenu"));
        Tap("SettingsButton");
        Tap("GraphicsTab");
    }
    static Sun& Light() { return *World::Find<SettingsController>(Search::AlsoInactive)->lightGame; }
};

// The device's language, three quarters of the screen, quality 1, shadows, effects and 30 frames a second.
// The framework's dialogs speak the language of the screens, and keep it for the next start.
TEST_P(SettingsTest, TheFirstStartAppliesTheDefaultsInTheDevicesLanguage) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    Frames();
    EXPECT_EQ(Translations::CurrentLanguage(), GetParam().language);
    EXPECT_EQ(SaveFile::Load("Language", -1), GetParam().saved);
    EXPECT_EQ(Languages::GetLanguage(), GetParam().framework);
    EXPECT_EQ(Prefs::GetInt(Languages::settings_lang_pref), static_cast<int>(GetParam().framework));
    EXPECT_FLOAT_EQ(GraphicsSettings::Get().renderScale, 0.75f);
    EXPECT_EQ(GraphicsSettings::Get().QualityLevel(), 1);
    EXPECT_EQ(Display::Get().frameCap, 30) << "over the game controller's 60";
    EXPECT_TRUE(Light().shadows);
    EXPECT_FALSE(GraphicsSettings::Get().edgeFilter);
    const VehicleSettings& cars = VehicleSettings::Get();
    EXPECT_FALSE(cars.skidMarksOff || cars.particlesOff);
    EXPECT_EQ(cars.touchSteering, TouchSteering::Buttons);
    for (const char* key : {"Graphic", "ShadowStatus", "PostProcessingStatus", "CarEffectsStatus",
                            "ResolutionIndex", "FpsStatus", "InputCar", "TrafficStatus"})
        EXPECT_TRUE(SaveFile::Has(key)) << key;
}

// A switch flips what it stands for, and the next start keeps it; a saved language outlasts the device's.
TEST_P(SettingsTest, SwitchesFlipTheirSettingsWhichTheNextStartKeeps) {
    OpenGraphics();
    for (const char* name : {"CarEffectsSwitch", "ShadowsSwitch", "SmoothEdgesSwitch"}) Tap(name);
    const auto expectFlipped = [] {
        EXPECT_TRUE(VehicleSettings::Get().skidMarksOff && VehicleSettings::Get().particlesOff);
        EXPECT_FALSE(Light().shadows);
        EXPECT_TRUE(GraphicsSettings::Get().edgeFilter);
    };
    expectFlipped();
    SaveFile::Save("Language", 1 - GetParam().saved);
    Restart();
    OpenGraphics();
    expectFlipped();
    EXPECT_NE(Translations::CurrentLanguage(), GetParam().language);
    EXPECT_NE(Languages::GetLanguage(), GetParam().framework);

    Tap("CarEffectsSwitch");
    EXPECT_FALSE(VehicleSettings::Get().skidMarksOff || VehicleSettings::Get().particlesOff);
    EXPECT_TRUE(SaveFile::Load("CarEffectsStatus", false));
}

using MusicSliderTest = GameTest;

// The music slider's value goes to the mixer as it is, in decibels, and its left end is silence.
TEST_F(MusicSliderTest, TheMusicSliderSetsTheMixerAsItIsDownToSilence) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    Slider& music = *World::Find<SettingsController>(Search::AlsoInactive)->musicSlider;
    for (const float value : {-12.f, music.minimum, music.maximum}) {
        music.SetValue(value);
        EXPECT_EQ(AudioMixer::Get().GetParameter("MusicVolume"), value);
        EXPECT_EQ(SaveFile::Load("MusicVolume", 1.f), value);
    }
    EXPECT_GT(AudioMixer::Get().GainOf("Music"), 0.99f);
    music.SetValue(music.minimum);
    EXPECT_EQ(AudioMixer::Get().GainOf("Music"), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsTest, testing::ValuesIn(kFirstStarts),
                         [](const auto& info) { return std::string(info.param.deviceLanguage); });

} // namespace
