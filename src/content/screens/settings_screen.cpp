/*
 * Builds the settings dialog, with two tabs and two pages, and fills the fields of a
 * SettingsController with its controls. The controller sits on the dialog's own object and is
 * added before the tabs and pages, whose callbacks capture it. A tap or a moved slider calls one
 * of its methods; no setting is read or stored here. The dialog is returned faded out, for the
 * caller to show.
 */
#include "content/screens/settings_screen.h"

#include "engine/audio/audio_mixer.h"
#include "game/core/menu/settings_controller.h"

namespace {

using Settings = Ref<SettingsController>;

constexpr float kChoiceWidth = 460;
constexpr Vec2 kMusicRange{AudioMixer::kSilence, 0}; // dB: the left end is silence
constexpr Vec2 kSensitivityRange{5, 80};

// The look must have a "CheckMark" part, as an Option or a Switch does, or Part throws. Here
// `single` is true for a switch and false for one option among several.
Ref<ToggleSimple> MakeSimple(const Pane& look, bool single, Action click) {
    const Ref<ToggleSimple> toggle = look->Add<ToggleSimple>();
    toggle->single = single;
    toggle->checkMark = look.Part("CheckMark");
    toggle->sourceImage = look;
    toggle->click += std::move(click);
    return toggle;
}

// Each option is named after its key.
SettingsController::Toggles AddChoice(const Pane& page, std::string_view key,
                                      const std::vector<std::string>& options,
                                      const Callback<void(int)>& choose) {
    // The caption of the field grows and the options have a fixed width, so they line up on the
    // right from row to row.
    const Pane row = page.Field(std::string(key), key).Group("Options").Width(kChoiceWidth).Row(6).Even();
    SettingsController::Toggles toggles;
    for (const std::string& option : options) {
        // The size is read before the toggle is pushed, so options count from 0: with English and
        // Russian, a tap on Russian calls choose(1). The callback is copied into the lambda, as
        // the parameter may be gone by the time of a tap.
        toggles.push_back(MakeSimple(row.Option(option, option), false,
                                     [choose, index = static_cast<int>(toggles.size())] { choose(index); }));
    }
    return toggles;
}

Ref<ToggleSimple> AddSwitch(const Pane& page, std::string_view key, Settings settings,
                            void (SettingsController::*flip)(bool)) {
    // The argument is false at every tap and so tells nothing of the new state. The suffix keeps
    // the switch's name apart from that of its row.
    return MakeSimple(page.Field(std::string(key), key).Switch(std::string(key) + "Switch"), true,
                      [=] { ((*settings).*flip)(false); });
}

Ref<Slider> AddSlider(const Pane& page, std::string_view key, Vec2 range, Action changed) {
    const Ref<Slider> slider = page.Field(std::string(key), key)
                                   .Slider(std::string(key) + "Slider", range.x, range.y)
                                   .Width(kChoiceWidth - 20);
    // The value is dropped, since the handler takes none; the controller holds the slider itself.
    // Slider() has already set the starting value, so building the page does not call the handler.
    slider->changed += [changed](float) { changed(); };
    return slider;
}

Ref<Image> AddTab(const Pane& tabs, std::string_view key, Settings settings, int index) {
    // White replaces the face of the style, but the ink stays that of Primary. The Image returned
    // is the button's own plate, as As looks on the object before its children.
    const Pane tab = tabs.Button(std::string(key), key, Style::Primary).Tinted(kWhite);
    return tab.OnClick([=] { settings->SetupLayer(index); });
}

void FillGamePage(const Pane& page, Settings settings) {
    settings->toggleLanguage =
        AddChoice(page, "Language", {"English", "Russian"}, {settings, &SettingsController::ChangeLanguage});
    settings->musicSlider =
        AddSlider(page, "Music", kMusicRange, {settings, &SettingsController::ChangeMusicVolume});
    settings->cameraSensSlider =
        AddSlider(page, "Sensitivity", kSensitivityRange, {settings, &SettingsController::ChangeCameraSens});
    settings->toggleInput = AddChoice(page, "CarControls", {"ControlButtons", "ControlWheel"},
                                      {settings, &SettingsController::SetMobileController});
    settings->toggleTraffic = AddSwitch(page, "Traffic", settings, &SettingsController::ChangeTraffic);
}

void FillGraphicsPage(const Pane& page, Settings settings) {
    // The place in the list is the number that the controller gets: low is 0, medium 1, high 2. A
    // name put in between would shift those after it.
    settings->toggleGraphics = AddChoice(page, "Quality", {"QualityLow", "QualityMedium", "QualityHigh"},
                                         {settings, &SettingsController::ChangeGraphic});
    settings->toggleResolution =
        AddChoice(page, "Resolution", {"Resolution50", "Resolution75", "Resolution100"},
                  {settings, &SettingsController::ChangeResolution});
    // The controller takes a flag here, so index 1, "Fps60", becomes true and "Fps30" false.
    settings->toggleFps =
        AddChoice(page, "FrameRate", {"Fps30", "Fps60"}, [=](int index) { settings->ChangeFPS(index == 1); });
    settings->toggleShadow = AddSwitch(page, "Shadows", settings, &SettingsController::ChangeShadow);
    settings->togglePostProcessing =
        AddSwitch(page, "SmoothEdges", settings, &SettingsController::ChangePostProcessing);
    settings->toggleCarEffects =
        AddSwitch(page, "CarEffects", settings, &SettingsController::CarEffectsStatus);
}

} // namespace

Pane AddSettingsScreen(const Pane& screen) {
    // Faded out and not inactive: the object with the controller stays active while the dialog is
    // hidden.
    const Pane dialog = screen.Dialog("SettingsPanel", "Settings", 860).Fading().CoversPlay();
    const Settings settings = dialog->Add<SettingsController>();

    const Pane tabs = dialog.Content().Group("Tabs").Row().Even();
    settings->gameLayerBtn = AddTab(tabs, "GameTab", settings, 0);
    settings->graphicLayerBtn = AddTab(tabs, "GraphicsTab", settings, 1);

    // Both pages are as high, so the dialog does not jump.
    const auto addPage = [&](std::string name) {
        // Room for six rows and the five gaps of 8 between them. The graphics page fills it with
        // three choices and three switches, and the game page has five rows. A seventh row needs a
        // greater height.
        return dialog.Content()
            .Group(std::move(name))
            .Height(6 * Theme::kTapSize + 5 * 8)
            .Column(8)
            .Align(TextAnchor::UpperCenter);
    };
    const Pane game = addPage("GamePage"), graphics = addPage("GraphicsPage");
    settings->gameLayer = game;
    settings->graphicLayer = graphics;
    FillGamePage(game, settings);
    FillGraphicsPage(graphics, settings);
    return dialog;
}
