/*
 * Applies the player's settings to graphics, sound, controls and language, and saves each one
 * under its key. At the start, InitSave runs every setting through the same method that a tap
 * uses, so restoring and changing share one path. Choices from a list go through LoadChoice and
 * Choose, on/off settings through Switch, and the two sliders through InitButtons. The sliders
 * need restoring_ to tell a restored value from one the player set.
 */
#include "game/core/menu/settings_controller.h"

#include "engine/audio/audio_mixer.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/render/graphics_settings.h"
#include "engine/scene/world.h"
#include "engine/storage/save_file.h"
#include "framework/services/localization/languages.h"
#include "kits/touch/look_pad.h"
#include "kits/translation/translations.h"
#include "kits/vehicle/vehicle_settings.h"

namespace {

using Toggles = SettingsController::Toggles;

constexpr float kResolutions[] = {0.5f, 0.75f, 1};
// The game's texts and the framework's dialogs each have a language of their own to set.
constexpr std::pair<std::string_view, ZEB::Language> kLanguages[] = {
    {Translations::kEnglish, ZEB::Language::English}, {Translations::kRussian, ZEB::Language::Russian}};
constexpr Color kIdleTab{0.6f, 0.6f, 0.6f, 0.5f};

// Guards an index that may come from a save; a negative one or one equal to the size is refused.
bool Holds(const auto& choices, int index) { return index >= 0 && index < std::ssize(choices); }

void Mark(const Toggles& toggles, int index) {
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->Mark(i == index);
}

void Choose(const Toggles& toggles, int index, std::string_view key) {
    Mark(toggles, index);
    SaveFile::Save(key, index);
}

// A saved index is used only if a toggle exists for it: with three toggles, a saved 3 gives the
// fallback and a warning. The fallback itself is not checked.
int LoadChoice(const Toggles& toggles, std::string_view key, int fallback) {
    const int saved = SaveFile::Load(key, fallback);
    if (Holds(toggles, saved)) return saved;
    Log::Warning("The setting \"{}\" has no choice {}; taking its default.", key, saved);
    return fallback;
}

// With start, loads the saved value and takes the field's present value if there is none; without
// it, flips the field. So a setting that is on and gets tapped turns off, is marked off and is
// saved as off. Returns the new state for the caller to apply.
bool Switch(bool& setting, bool start, ToggleSimple& toggle, std::string_view key) {
    setting = start ? SaveFile::Load(key, setting) : !setting;
    toggle.Mark(setting);
    SaveFile::Save(key, setting);
    return setting;
}

} // namespace

// The size of the display itself, which the resolution setting never changes.
void SettingsController::OnInit() {
    SaveFile::Save(kWidthKey, static_cast<float>(Display::Get().size.x));
    SaveFile::Save(kHeightKey, static_cast<float>(Display::Get().size.y));
}

void SettingsController::OnStart() {
    InitSave();
    SetupLayer(0);
}

void SettingsController::InitSave() {
    ChangeGraphic(LoadChoice(toggleGraphics, kGraphicKey, 1));
    ChangeShadow(true);
    ChangePostProcessing(true);
    CarEffectsStatus(true);
    // The comparison serves as an index: 1, Russian, on a Russian device and 0, English, on any
    // other.
    ChangeLanguage(LoadChoice(toggleLanguage, kLanguageKey, Device::LanguageName() == "Russian"));
    ChangeResolution(LoadChoice(toggleResolution, kResolutionKey, 1));
    ChangeFPS(SaveFile::Load(kFpsKey, false));
    SetMobileController(LoadChoice(toggleInput, kInputKey, 0));
    InitButtons();
    ChangeTraffic(true);
}

// Applied whether or not a slider moves: after a new game the mixer still has the old game's volume.
void SettingsController::InitButtons() {
    // Setting a slider may report a change as if the player had moved it; while this is true, such
    // a report applies the value but does not save it.
    restoring_ = true;
    musicSlider->SetValue(SavedMusicVolume());
    cameraSensSlider->SetValue(SaveFile::Load(kSensitivityKey, cameraSens_));
    restoring_ = false;
    ApplyMusicVolume();
    ApplyCameraSens();
    // A volume saved without a floor is written back with this slider's floor. This must follow
    // the restore, because SavedMusicVolume recognises such a save by the missing floor.
    if (SaveFile::Has(kMusicKey) && !SaveFile::Has(kMusicFloorKey)) SaveMusicVolume();
}

float SettingsController::SavedMusicVolume() const {
    const float saved = SaveFile::Load(kMusicKey, musicSlider_);
    if (!SaveFile::Has(kMusicKey)) return saved;
    // With no floor saved, -40 dB counts as silence and becomes this slider's minimum, while -20
    // dB stays -20.
    return saved <= SaveFile::Load(kMusicFloorKey, kEarlierMusicFloor) ? musicSlider->minimum : saved;
}

// Volume and floor are saved together, since the volume can only be read correctly against the
// floor it was set with.
void SettingsController::SaveMusicVolume() const {
    SaveFile::Save(kMusicKey, musicSlider_);
    SaveFile::Save(kMusicFloorKey, musicSlider->minimum);
}

void SettingsController::SetupLayer(int index) {
    gameLayer->SetActive(index == 0);
    graphicLayer->SetActive(index != 0);
    gameLayerBtn->color = index == 0 ? kWhite : kIdleTab;
    graphicLayerBtn->color = index == 0 ? kIdleTab : kWhite;
}

void SettingsController::ChangeGraphic(int index) {
    GraphicsSettings::Get().SetQualityLevel(index);
    Choose(toggleGraphics, index, kGraphicKey);
}

void SettingsController::ChangeLanguage(int index) {
    if (Holds(kLanguages, index)) {
        Translations::SetLanguage(kLanguages[index].first);
        if (Languages::GetLanguage() != kLanguages[index].second)
            Languages::SetLanguage(kLanguages[index].second);
    }
    Choose(toggleLanguage, index, kLanguageKey);
}

void SettingsController::ChangeResolution(int index) {
    if (Holds(kResolutions, index)) GraphicsSettings::Get().renderScale = kResolutions[index];
    Choose(toggleResolution, index, kResolutionKey);
}

void SettingsController::ChangeFPS(bool unlockFps) {
    // The flag also picks the toggle below: false marks the first, true the second.
    Display::Get().frameCap = unlockFps ? 60 : 30;
    Mark(toggleFps, unlockFps);
    SaveFile::Save(kFpsKey, unlockFps);
}

void SettingsController::SetMobileController(int index) {
    // Only 0 and 1 are cast to a steering type; any other index leaves the steering unchanged.
    if (index == 0 || index == 1) VehicleSettings::Get().touchSteering = static_cast<TouchSteering>(index);
    Choose(toggleInput, index, kInputKey);
}

void SettingsController::ChangeShadow(bool start) {
    lightGame->shadows = Switch(shadowOn_, start, *toggleShadow, kShadowKey);
}

void SettingsController::ChangePostProcessing(bool start) {
    GraphicsSettings::Get().edgeFilter =
        Switch(postProcessingOn_, start, *togglePostProcessing, kPostProcessingKey);
}

void SettingsController::CarEffectsStatus(bool start) {
    VehicleSettings& vehicles = VehicleSettings::Get();
    // Switch returns whether the effects are on, but these fields say whether they are off, hence
    // the negation.
    vehicles.skidMarksOff = vehicles.particlesOff =
        !Switch(carEffectsOn_, start, *toggleCarEffects, kCarEffectsKey);
}

void SettingsController::ChangeTraffic(bool start) {
    Switch(trafficOn_, start, *toggleTraffic, kTrafficKey);
    for (const Ref<Object>& each : traffic) each->SetActive(trafficOn_);
}

// The slider's range is in decibels, and its left end is silence.
void SettingsController::ApplyMusicVolume() {
    musicSlider_ = musicSlider->Value();
    // The mixer's parameter has the same name as the save's key, so renaming the key would also
    // break this call.
    AudioMixer::Get().SetParameter(kMusicKey, musicSlider_);
}

void SettingsController::ChangeMusicVolume() {
    ApplyMusicVolume();
    if (!restoring_) SaveMusicVolume();
}

void SettingsController::ApplyCameraSens() {
    cameraSens_ = cameraSensSlider->Value();
    // Looked up once and then kept. Inactive objects are searched too, as the pad may be hidden
    // while the settings are open; in a scene without one, the value is just remembered.
    if (!touchpad_) touchpad_ = World::Find<LookPad>(Search::AlsoInactive);
    if (touchpad_) touchpad_->sensitivity = cameraSens_;
}

void SettingsController::ChangeCameraSens() {
    ApplyCameraSens();
    if (!restoring_) SaveFile::Save(kSensitivityKey, cameraSens_);
}
