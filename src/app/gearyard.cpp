#include "app/gearyard.h"

#include "content/screens/theme_sampler.h"
#include "content/sounds/click_sound.h"
#include "framework/services/localization/localization_storage.h"
#include "outside/phone/local_phone.h"

GameDefinition Gearyard() {
    return {
        .scenes = {{"ThemeSampler", &BuildThemeSampler}},
        .beforeFirstScene = {{"Phone", [] { InstallService<PhoneBridge>(std::make_unique<LocalPhone>()); }},
                             {"Click sound", &InstallClickSound}},
        .afterFirstScene = {{"Localization", &ZEB::Localization::InitLocalization::Init}},
    };
}
