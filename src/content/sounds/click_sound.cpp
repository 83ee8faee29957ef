/*
 * Offers the game's click to the framework under the name and folder where it looks for its own
 * button sound. Buttons then play it through one shared event, while each toggle is given a
 * component as it is built.
 */
#include "content/sounds/click_sound.h"

#include "content/screens/pane.h"
#include "content/sounds/sounds.h"
#include "engine/core/resources.h"
#include "engine/ui/control.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/audio/button_click_sound.h"
#include "framework/services/localization/localization_storage.h"

void InstallClickSound() {
    const std::string name = ZEB::ZEBSettings::settings().click_btn_sound;
    const std::string folder(ZEB::Localization::LocalizationResources::nonlanguage_path);
    Resources<const AudioClip>::Register(folder + name, [name] {
        // The clip is copied because it gets another name here, and the one in Sounds is shared.
        const auto click = std::make_shared<AudioClip>(*Sounds::Clip(Sound::Click));
        click->name = name;
        return click;
    });

    // A component beside a button would miss the clicks whose action hides that button.
    Button::AnyClicked() += [](Button&) { ZEB::ButtonClickSound::Play(); };
    Pane::TapTargetBuilt() += [](Object& target) {
        if (target.Get<Toggle>()) target.Add<ZEB::ButtonClickSound>();
    };
}
