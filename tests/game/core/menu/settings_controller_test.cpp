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
    // The sliders' settings wait for the player to move them.
    for (const char* key : {"MusicVolume", "MusicVolumeFloor", "CameraSens"})
        EXPECT_FALSE(SaveFile::Has(key)) << key;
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

// A music volume as a save holds it, and what the game makes of it.
struct SavedVolume {
    const char* what;
    std::optional<float> volume, floor; // dB, as saved
    float heard;                        // dB, as the mixer takes it
};

constexpr SavedVolume kSavedVolumes[] = {
    {"nothing", std::nullopt, std::nullopt, 0},
    {"the earlier slider's left end", -40, std::nullopt, AudioMixer::kSilence},
    {"the earlier slider half way", -20, std::nullopt, -20},
    {"the earlier slider's right end", 0, std::nullopt, 0},
    {"this slider at what was the earlier's left end", -40, AudioMixer::kSilence, -40},
    {"this slider's left end", AudioMixer::kSilence, AudioMixer::kSilence, AudioMixer::kSilence},
};

class SavedMusicTest : public GameTest, public testing::WithParamInterface<SavedVolume> {};

// An earlier save keeps the meaning that it had, its silence too, and is read on this slider's scale from
// then on; a save of this slider is taken as it is; and what the player never set stays unsaved.
TEST_P(SavedMusicTest, AMusicVolumeKeepsTheMeaningOfTheSliderThatSavedIt) {
    const SavedVolume& saved = GetParam();
    if (saved.volume) SaveFile::Save("MusicVolume", *saved.volume);
    if (saved.floor) SaveFile::Save("MusicVolumeFloor", *saved.floor);
    for (int start = 0; start < 2; ++start) {
        Restart();
        ASSERT_TRUE(PlayUntilScene("MainMenu"));
        EXPECT_EQ(AudioMixer::Get().GetParameter("MusicVolume"), saved.heard) << start;
        EXPECT_EQ(World::Find<SettingsController>(Search::AlsoInactive)->musicSlider->Value(), saved.heard);
        EXPECT_EQ(AudioMixer::Get().GainOf("Music") == 0, saved.heard == AudioMixer::kSilence) << start;
        EXPECT_EQ(SaveFile::Has("MusicVolume"), saved.volume.has_value()) << start;
        if (saved.volume) EXPECT_EQ(SaveFile::Load("MusicVolume", 1.f), saved.heard) << start;
        EXPECT_EQ(SaveFile::Has("MusicVolumeFloor"), saved.volume.has_value()) << start;
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, SavedMusicTest, testing::ValuesIn(kSavedVolumes), [](const auto& info) {
    std::string name = info.param.what;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

INSTANTIATE_TEST_SUITE_P(Languages, SettingsTest, testing::ValuesIn(kFirstStarts),
                         [](const auto& info) { return std::string(info.param.deviceLanguage); });

} // namespace
