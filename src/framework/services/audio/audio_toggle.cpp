/*
 * Shows one mute or vibration setting on a toggle and writes the user's changes back. SetValues()
 * reads the setting when the object is enabled, and OnValueChanged() takes the other direction,
 * with active_ keeping the first from setting off the second.
 */
#include "framework/services/audio/audio_toggle.h"

#include "engine/device/device.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/vibration.h"

namespace ZEB::Audio {
namespace {

using enum AudioToggle::Toggles;

// Any type other than Music and Voice gives the FX group, so callers must deal with Sounds and
// Vibro first.
AudioStreamContainer& GroupOf(AudioToggle::Toggles type) {
    return AudioControllerBase::GetGroup(type == Music   ? AudioGroupSettings::MUSIC
                                         : type == Voice ? AudioGroupSettings::VOICE
                                                         : AudioGroupSettings::FX);
}

} // namespace

void AudioToggle::OnInit() {
    const bool useless = ToggleType == MusicDeprecated ||
                         (ToggleType == Vibro && !Vibration::IsAllowPlatform(Device::Profile().platform));
    if (useless) object->SetActive(false);
    else ToggleButton::OnInit();
}

void AudioToggle::SetValues() {
    if (!toggle) return;
    // Without this, a change made by SetToggle() could come back through OnValueChanged() and be
    // written as if the user had made it.
    active_ = false;
    if (ToggleType == Sounds) SetToggle(AudioControllerBase::IsMuted());
    else if (ToggleType == Vibro) SetToggle(!Vibration::IsEnabled());
    else SetToggle(GroupOf(ToggleType).IsMuted());
    active_ = true;
}

void AudioToggle::OnValueChanged(bool val) {
    if (!active_) return;
    // On means off: a val of true mutes the sound, but has to be negated for vibration, which
    // takes an enabled flag.
    if (ToggleType == Sounds) AudioControllerBase::Mute(val, true);
    else if (ToggleType == Vibro) Vibration::SetEnabled(!val, true);
    else GroupOf(ToggleType).Mute(val, false);
}

} // namespace ZEB::Audio
