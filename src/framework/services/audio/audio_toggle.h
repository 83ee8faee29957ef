#pragma once

#include "framework/core/ui/click_widgets.h"

namespace ZEB::Audio {

// Binds the toggle on its object to one setting of sound or vibration. The toggle is on when that is off.
class AudioToggle final : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

    explicit AudioToggle(Toggles type) : ToggleType(type) {}

    Toggles ToggleType;

private:
    void OnInit() override;
    void OnEnable() override { SetValues(); }
    void OnValueChanged(bool val) override;
    void SetValues();

    bool active_ = false; // not while it shows the setting itself
};

} // namespace ZEB::Audio
