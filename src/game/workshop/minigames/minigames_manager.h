/*
 * Runs a small game and tells whoever launched it how it ended. The manager calls Init at its
 * start and passes two callbacks on to its game, which stores them before play begins and later
 * runs the one that fits the result.
 */
#pragma once

#include "engine/ui/control.h"

enum class MinigamesEnum { WindowWashing, Scaler };

// A small game that ends in success or failure.
class MinigameBase : public Component {
public:
    virtual MinigamesEnum Minigame() const = 0;
    virtual void Init() = 0;
    virtual void BreakMinigame() = 0;

    void LaunchMinigame(Action onComplete, Action onFail) {
        OnComplete = std::move(onComplete);
        OnFail = std::move(onFail);
        LaunchMinigameInternal();
    }

    void CompleteMinigame(bool result) {
        // Both callbacks are cleared before the chosen one runs, so an outcome that launches the
        // game again keeps its new pair.
        const Action outcome = result ? OnComplete : OnFail;
        OnComplete = OnFail = nullptr;
        outcome();
    }

protected:
    virtual void LaunchMinigameInternal() = 0;

    Action OnComplete, OnFail;
};

// Holds the scene's minigame.
class MinigamesManager final : public Component {
public:
    Ref<MinigameBase> minigame;
    Ref<Button> testButton; // optional

    void LaunchMinigame(Action onComplete, Action onFail) {
        minigame->LaunchMinigame(std::move(onComplete), std::move(onFail));
    }
    void TestLaunchMinigame() { LaunchMinigame({}, {}); }

private:
    void OnStart() override {
        minigame->Init();
        if (testButton) testButton->clicked += {this, &MinigamesManager::TestLaunchMinigame};
    }
};
