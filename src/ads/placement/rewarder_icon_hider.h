#pragma once

#include "game/core/game_controller.h"
#include "game/core/linker.h"

// Takes the ad icon off a reward for a player who gets it without an ad.
class RewarderIconHider final : public Component {
public:
    Ref<Object> rewardIcon;

    void HideIcon() { rewardIcon->SetActive(false); }

private:
    void OnStart() override {
        if (Linker::instance()->gameController->noAds) HideIcon();
    }
};
