#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/template.h"

class BotLoader;
class BotSeller;
class CarConveerConstructor;
class CoffeBreakService;
class Linker;
class RootCar;
class WalkingBot;
namespace Game {
class TeleportMainCar;
}

// The only one that changes the player's money, and the game's way to its ads.
class GameController final : public Component {
public:
    static constexpr std::string_view kMoneyKey = "Money";
    static constexpr std::string_view FIRST_LAUNCH_KEY = "FR_LL_T";

    // After the balance has been written into the HUD.
    static Event<>& UpdateMoneyEvent() { return Global<MoneyShown>(); }

    int money = 0; // As authored, what a new game starts with.
    int adMoney = 0;
    bool noAds = false;
    bool incomeMultiplier = false; // doubles all that is earned
    TemplatePtr moneyFly;
    Ref<CoffeBreakService> coffeeBreakService;
    Ref<RootCar> firstCar;
    std::vector<Ref<Game::TeleportMainCar>> parkingPoints;

    // Those whose panels were last opened
    Ref<CarConveerConstructor> currentCar;
    Ref<BotLoader> currentBotLoader;
    Ref<BotSeller> currentBotSeller;

    // The labels only tell a reader what the money is for. The balance stops at the ends of an int.
    void AddMoney(int count, std::string_view source);
    // The caller makes sure that there is enough.
    void RemoveMoney(int count, std::string_view item, std::string_view type);
    // By way of a label that flies to the counter. The money is the player's, and saved, at once, so that
    // leaving meanwhile loses nothing; the counter shows it as the label lands.
    void AddMoneyFly(int count);
    // A reward's label has reached the counter.
    void MoneyArrived();
    void UpdateMoney();

    // Between normal driving and drift mode.
    void ChangeState();

    void ShowBanner();
    void HideBanner();
    // `completed` runs once the reward is earned; at once for a player who is spared ads.
    void ShowReward(const Action& completed);
    // Money for an ad, also for such a player.
    void ShowHintReward();
    void SoftAdComplete() { AddMoney(adMoney, "AD"); }
    // After each part that is fitted to a project car: every eighth brings an interstitial.
    void CollectCountInstall();

    void OpenMainMenu();

    // game_controller_actions.cpp
    void EnterCar();
    void DeleteCar();
    // To the nearest free slot; the first asks for an ad before that.
    void ClickTeleportButton();
    void TeleportButton();
    void ChargeBotLoaderMoney();
    void ChargeBotSellerMoney();
    // These three are the rewards of ads.
    void SaleCarAd();
    void ChargeBotAd();
    void ChargeSellerBot();

private:
    struct MoneyShown : Event<> {};

    void OnInit() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void SetDriftMode(bool on);
    // Saved, and not yet shown.
    void ChangeMoney(std::int64_t change);
    std::int64_t Earned(int count) const { return std::int64_t(count) * (incomeMultiplier ? 2 : 1); }
    void PunchMoneyText();
    void ChargeForMoney(WalkingBot& bot, std::string_view type);
    void ChargeForAd(WalkingBot& bot);

    Ref<Linker> linker_;
    Vec3 startScaleMoney_{1};
    Tween tweenMoney_;
    int countInstall_ = 0;
};
