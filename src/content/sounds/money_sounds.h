#pragma once

#include "content/sounds/sounds.h"
#include "framework/services/audio/audio_controller.h"
#include "game/core/game_controller.h"

// Beside the GameController: coins when the balance rises, and the till when it falls.
class MoneySounds final : public Component {
    void OnStart() override {
        heard_ = Balance();
        GameController::UpdateMoneyEvent() += {this, &MoneySounds::OnBalance};
    }

    void OnBalance() {
        const int before = std::exchange(heard_, Balance());
        if (heard_ != before)
            ZEB::AudioController::PlaySound(Sounds::Clip(heard_ > before ? Sound::Coins : Sound::Purchase));
    }

    int Balance() const { return object->Get<GameController>()->money; }

    int heard_ = 0;
};
