/*
 * Plays the click sound from the project settings and vibrates for 20 ms.
 */
#include "framework/services/audio/button_click_sound.h"

#include "framework/core/settings/zeb_settings.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/vibration.h"

namespace ZEB {

void ButtonClickSound::Play() {
    constexpr int kMilliseconds = 20;
    // Ignoring the pause lets buttons click while other sound is paused.
    Audio::AudioControllerBase::Play(ZEBSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(kMilliseconds);
}

} // namespace ZEB
