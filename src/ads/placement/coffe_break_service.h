#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/instance.h"
#include "engine/ui/label.h"
#include "game/core/remote/remote_item.h"
#include "outside/mediation/mediation.h"

class CoffeeBreakWarnView;
class RootCar;
namespace JEP::Waterfall {
struct AdEnding;
}

// The remote item of the coffee break.
class CoffeeBreakData final : public RemoteItem {
public:
    CoffeeBreakData();

    // As it is published now. Without a loader the break is off and locks nothing.
    static const CoffeBreakStructure& Current();
    void ParseDataFromJsonOrUseDefault() override;
};

// Shows an interstitial after every so many seconds of play, with a few seconds' warning.
class CoffeBreakService final : public Component {
public:
    static Ref<CoffeBreakService>& Instance() { return InstanceOf<CoffeBreakService>(); }
    // False in a scene without this service.
    static bool IsDetailInstallInterLocked() {
        return Instance() && CoffeeBreakData::Current().LockDetailsInter;
    }
    static bool IsTeleportInterLocked() { return Instance() && CoffeeBreakData::Current().LockTeleportInter; }
    static bool IsNoADS();

    Ref<CoffeeBreakWarnView> warnView;
    Ref<Object> drivingButtons; // hidden during the break
    Event<float> OnTimerUpdate;

    void Init(Ref<RootCar> targetCar, bool isFirstLaunch);
    // The first car has been built.
    void CarConstructionHandle();

private:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void OnFrame() override;

    void Listen(bool on);
    void StartTimer(bool isFirstLaunch);
    void CountDown();
    void WaitOutGlobalCooldown();
    void Warn(bool shown);
    void StopForNoAds();
    void TryShowInter();
    void OnInterstitialEnded(const JEP::Waterfall::AdEnding& ending);
    void EndBreak();

    float curTimer_ = 0;
    bool isInited_ = false;
    bool canShowInter_ = true;
    bool startTimer_ = false;
    bool waitingForGlobalCooldown_ = false;
    bool isWaitingForInterstitialClose_ = false;
};

// The label that slides in and counts the last seconds down.
class CoffeeBreakWarnView final : public Component {
public:
    Ref<Label> mesage;
    float showTime = 0.4f; // seconds
    float showYOffset = 0, hideYOffset = 0;

    void Init(Ref<CoffeBreakService> service);
    void Show();
    void Hide();
    bool IsShowed() const { return isShowed_; }

private:
    void ShowTimer(float seconds);

    Tween moveTween_;
    std::optional<int> shownSeconds_;
    bool isShowed_ = false;
};
