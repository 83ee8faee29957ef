#pragma once

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/core/game_controller.h"
#include "game/core/linker.h"
#include "game/core/menu/main_menu_controller.h"

// A loading screen of its own for the game's scene, which it holds back for a moment so that it can be read.
class Loading final : public Component {
public:
    Ref<Object> loadingScreen;
    Ref<Slider> scale;
    Ref<Label> loadingText;
    Ref<Linker> linker;

    void LoadingActivate() {
        loadingScreen->SetActive(true);
        linker->gameController->HideBanner();
        StartRoutine(LoadAsync());
    }

private:
    Routine LoadAsync() {
        constexpr float kNearlyDone = 0.9f, kHold = 2.2f;
        const AsyncOperationPtr load = World::LoadAsync(MainMenuController::kGameSceneIndex);
        load->allowActivation = false;
        while (!load->Done()) {
            scale->SetValue(load->progress);
            loadingText->SetText(Device::Culture().General(scale->Value() * 100) + "%");
            if (load->progress >= kNearlyDone && !load->allowActivation) {
                co_await Seconds(kHold);
                load->allowActivation = true;
            }
            co_await NextFrame();
        }
    }
};
