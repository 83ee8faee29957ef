#pragma once

#include <array>

#include "engine/render/daylight.h"
#include "engine/ui/control.h"
#include "game/core/hud/toggle_simple.h"

class LookPad;

// The settings screen. Each setting is saved as it changes, and applied whenever a scene with this screen
// starts.
class SettingsController final : public Component {
public:
    using Toggles = std::vector<Ref<ToggleSimple>>;

    static constexpr std::string_view kGraphicKey = "Graphic", kLanguageKey = "Language",
                                      kResolutionKey = "ResolutionIndex", kFpsKey = "FpsStatus",
                                      kInputKey = "InputCar", kShadowKey = "ShadowStatus",
                                      kPostProcessingKey = "PostProcessingStatus",
                                      kCarEffectsKey = "CarEffectsStatus", kTrafficKey = "TrafficStatus",
                                      kMusicKey = "MusicVolume", kMusicFloorKey = "MusicVolumeFloor",
                                      kSensitivityKey = "CameraSens", kWidthKey = "XWidth",
                                      kHeightKey = "YHeight";
    // The music volume is saved with the left end of the slider that set it, its floor. Saves from before
    // the slider reached down to silence have none: theirs was this, and it stood for silence.
    static constexpr float kEarlierMusicFloor = -40; // dB
    // The settings and the size of the display that they are for, which a new game keeps.
    static constexpr std::array kSaveKeys{kGraphicKey, kLanguageKey, kResolutionKey,     kFpsKey,
                                          kInputKey,   kShadowKey,   kPostProcessingKey, kCarEffectsKey,
                                          kTrafficKey, kMusicKey,    kMusicFloorKey,     kSensitivityKey,
                                          kWidthKey,   kHeightKey};

    Ref<Sun> lightGame;
    std::vector<Ref<Object>> traffic;
    Ref<Object> gameLayer, graphicLayer;
    Ref<Image> gameLayerBtn, graphicLayerBtn;
    Toggles toggleGraphics, toggleResolution, toggleFps, toggleLanguage, toggleInput;
    Ref<ToggleSimple> toggleShadow, togglePostProcessing, toggleTraffic, toggleCarEffects;
    Ref<Slider> musicSlider, cameraSensSlider;

    // 0 is the page of the game, anything else that of the graphics.
    void SetupLayer(int index);

    void ChangeGraphic(int index);
    // English, Russian.
    void ChangeLanguage(int index);
    // Half, three quarters, full.
    void ChangeResolution(int index);
    void ChangeFPS(bool unlockFps);
    // Buttons, steering wheel.
    void SetMobileController(int index);

    // These flip their setting, unless they only apply it at the `start`.
    void ChangeShadow(bool start);
    void ChangePostProcessing(bool start);
    void CarEffectsStatus(bool start);
    void ChangeTraffic(bool start);

    // The player moved a slider: the setting is applied and saved. Until then it is not saved at all.
    void ChangeMusicVolume();
    void ChangeCameraSens();

    void InitSave();
    void InitButtons();

private:
    void OnInit() override;
    void OnStart() override;

    // A saved volume at the left end of the slider that it was set with is silence, which is this slider's
    // left end. One saved by the earlier slider is carried over to this one's scale once.
    float SavedMusicVolume() const;
    void SaveMusicVolume() const;
    void ApplyMusicVolume();
    void ApplyCameraSens();

    bool restoring_ = false; // The sliders are set to what was saved, which is no change by the player.
    bool shadowOn_ = true, postProcessingOn_ = false, trafficOn_ = true, carEffectsOn_ = true;
    float musicSlider_ = 0; // dB
    float cameraSens_ = 30;
    Ref<LookPad> touchpad_;
};
