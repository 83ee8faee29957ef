#include "ads/placement/coffe_break_service.h"

#include "ads/placement/jep_ads.h"
#include "engine/core/assets.h"
#include "game/core/remote/remote_config_script.h"
#include "kits/translation/translations.h"
#include "outside/service.h"

void FromJson(const Json& json, CoffeBreakStructure& record) {
    json.Read("IsActive", record.IsActive);
    json.Read("WaitUntilCarConstruction", record.WaitUntilCarConstruction);
    json.Read("WarnDelay", record.WarnDelay);
    json.Read("FirstLaunchCooldown", record.FirstLaunchCooldown);
    json.Read("Cooldown", record.Cooldown);
    json.Read("LockDetailsInter", record.LockDetailsInter);
    json.Read("LockTeleportInter", record.LockTeleportInter);
}

namespace {

const CoffeBreakStructure& Data() { return CoffeeBreakData::Current(); }

bool AdAvailable() {
    const auto controller = JEPAds::JepController();
    return controller && controller->IsInterstitialAdAvailable();
}

float GlobalCooldown() {
    const auto controller = JEPAds::JepController();
    return controller ? controller->GetInterstitialCooldownRemainingSeconds() : 0;
}

} // namespace

CoffeeBreakData::CoffeeBreakData()
    : RemoteItem(ConfigItemType::CoffeeBreak, "CoffeeBreak",
                 Assets::Load("remote/coffee_break.json").Dump()) {}

const CoffeBreakStructure& CoffeeBreakData::Current() {
    static const CoffeBreakStructure kOff;
    const auto loader = RemoteConfigScript::Instance();
    return loader && loader->CoffeBreak ? *loader->CoffeBreak : kOff;
}

void CoffeeBreakData::ParseDataFromJsonOrUseDefault() {
    if (Value.empty()) Value = JsonDefault();
    CurrentClass = std::make_shared<CoffeBreakStructure>(Json::Parse(Value).As<CoffeBreakStructure>());
    DebugLog();
}

bool CoffeBreakService::IsNoADS() { return AdFreeStatus::IsNoAds(); }

void CoffeBreakService::Init(Ref<RootCar> targetCar, bool isFirstLaunch) {
    Instance() = this;
    if (isInited_ || !Data().IsActive || IsNoADS()) {
        return Log::Info("[testWaterfall] CoffeeBreak Init skipped — isInited={}, isActive={}, noAds={}",
                         isInited_, Data().IsActive, IsNoADS());
    }
    isInited_ = true;
    warnView->Init(this);
    canShowInter_ = !(isFirstLaunch && Data().WaitUntilCarConstruction && targetCar);
    Log::Info(
        "[testWaterfall] CoffeeBreak started — firstLaunch={}, waitForCar={}, canShow={}, firstCooldown={}s, "
        "cooldown={}s, warnDelay={}s, lockDetails={}, lockTeleport={}",
        isFirstLaunch, Data().WaitUntilCarConstruction, canShowInter_, Data().FirstLaunchCooldown,
        Data().Cooldown, Data().WarnDelay, Data().LockDetailsInter, Data().LockTeleportInter);
    StartTimer(isFirstLaunch);
}

void CoffeBreakService::CarConstructionHandle() {
    if (std::exchange(canShowInter_, true)) return;
    curTimer_ = std::max(curTimer_, Data().WarnDelay);
    Log::Info("[testWaterfall] CoffeeBreak: car construction done, canShowInter=true.");
}

void CoffeBreakService::Listen(bool on) {
    AdEvents& interstitials = Service<Mediation>().Events(AdKind::Interstitial);
    interstitials.hidden.Subscribe(on, {this, &CoffeBreakService::InterCloseHandle});
    interstitials.displayFailed.Subscribe(on, {this, &CoffeBreakService::InterDisplayFailedHandle});
    if (const auto controller = JEPAds::JepController())
        controller->OnFullscreenAdSkipped.Subscribe(on, {this, &CoffeBreakService::TreatAsSkipped});
}

void CoffeBreakService::StartTimer(bool isFirstLaunch) {
    startTimer_ = true;
    waitingForGlobalCooldown_ = false;
    curTimer_ = isFirstLaunch ? Data().FirstLaunchCooldown : Data().Cooldown;
    Log::Info("[testWaterfall] CoffeeBreak timer started — {}s (firstLaunch={})", curTimer_, isFirstLaunch);
}

void CoffeBreakService::OnFrame() {
    if (!isInited_ || !Data().IsActive || !startTimer_) return;
    // Due, and waiting for an interstitial to be loaded.
    if (curTimer_ <= 0) {
        if (AdAvailable() && canShowInter_) TryShowInter();
        return;
    }
    if (waitingForGlobalCooldown_) WaitOutGlobalCooldown();
    else CountDown();
    OnTimerUpdate(curTimer_);
}

void CoffeBreakService::CountDown() {
    curTimer_ -= Time::Delta();
    if (curTimer_ > Data().WarnDelay) return;
    if (AdAvailable() && canShowInter_) Warn(GlobalCooldown() <= std::min(Data().WarnDelay, curTimer_));
    else curTimer_ += Data().WarnDelay;
    if (curTimer_ <= 0) ShowOrAwaitAd();
}

void CoffeBreakService::WaitOutGlobalCooldown() {
    curTimer_ = GlobalCooldown();
    if (curTimer_ > Data().WarnDelay) Warn(false);
    else if (curTimer_ > 0 && AdAvailable()) Warn(canShowInter_);
    if (curTimer_ > 0) return;
    waitingForGlobalCooldown_ = false;
    ShowOrAwaitAd();
}

// So that the break keeps its rhythm when it falls due with no interstitial at hand.
void CoffeBreakService::ShowOrAwaitAd() {
    if (AdAvailable() && canShowInter_) return TryShowInter();
    Log::Info("[testWaterfall] CoffeeBreak due — waiting for the next interstitial to load, canShowInter={}",
              canShowInter_);
}

void CoffeBreakService::Warn(bool shown) {
    if (shown == warnView->IsShowed()) return;
    if (shown) warnView->Show();
    else warnView->Hide();
}

void CoffeBreakService::TryShowInter() {
    constexpr float kLeastWait = 0.1f;
    warnView->Hide();
    startTimer_ = waitingForGlobalCooldown_ = canShowInter_ && GlobalCooldown() > 0;
    if (!canShowInter_)
        return Log::Info("[testWaterfall] CoffeeBreak TryShowInter — blocked: canShowInter=false");
    if (waitingForGlobalCooldown_) {
        curTimer_ = std::max(GlobalCooldown(), kLeastWait);
        return Log::Info("[testWaterfall] CoffeeBreak TryShowInter — waiting for global cooldown: {:.1f}s",
                         GlobalCooldown());
    }
    isWaitingForInterstitialClose_ = true;
    Log::Info("[testWaterfall] CoffeeBreak TryShowInter — showing interstitial.");
    if (drivingButtons) drivingButtons->SetActive(false);
    // A request that is refused raises no event, and would leave the buttons hidden.
    JEPAds::JepController()->ShowInterstitial({}, {this, &CoffeBreakService::EndBreak});
}

void CoffeBreakService::InterCloseHandle(const std::string& name, const AdPtr&) {
    if (!isInited_) return;
    Log::Info("[testWaterfall] CoffeeBreak: interstitial closed ({}), restarting timer.", name);
    EndBreak();
}

void CoffeBreakService::InterDisplayFailedHandle(const std::string& adUnitId, const AdError& errorInfo) {
    if (!isInited_) return;
    Log::Warning("[testWaterfall] CoffeeBreak: interstitial display FAILED ({}): {} | {}. Restarting timer.",
                 adUnitId, errorInfo.code, errorInfo.message);
    EndBreak();
}

void CoffeBreakService::OnApplicationPause(bool paused) {
    if (!paused) TreatAsSkipped();
}

// As the ad's window goes, whether or not its network says so.
void CoffeBreakService::OnApplicationFocus(bool focused) {
    if (focused) TreatAsSkipped();
}

// Also when the ads let go of an ad that never said it had gone, as a resume does.
void CoffeBreakService::TreatAsSkipped() {
    if (!isWaitingForInterstitialClose_) return;
    Log::Warning(
        "[testWaterfall] CoffeeBreak: app resumed while waiting for interstitial close — treating as "
        "skip/fail.");
    EndBreak();
}

// A warning that shows stays, and counts down from the start.
void CoffeBreakService::EndBreak() {
    isWaitingForInterstitialClose_ = false;
    if (drivingButtons) drivingButtons->SetActive(true);
    StartTimer(false);
}

void CoffeeBreakWarnView::Init(Ref<CoffeBreakService> service) {
    service->OnTimerUpdate += {this, &CoffeeBreakWarnView::ShowTimer};
    Hide();
}

void CoffeeBreakWarnView::Show() {
    Hide();
    isShowed_ = true;
    object->SetActive(true);
    const Ref<UiRect> rect = object->Get<UiRect>();
    moveTween_ = Tweens::Field(rect, &UiRect::position, Vec2(rect->position.x, showYOffset), showTime)
                     .Eased(Ease::OutBack);
}

void CoffeeBreakWarnView::Hide() {
    moveTween_.Kill();
    isShowed_ = false;
    shownSeconds_.reset();
    object->SetActive(false);
    object->Get<UiRect>()->position.y = hideYOffset;
}

void CoffeeBreakWarnView::ShowTimer(float seconds) {
    const int whole = static_cast<int>(std::lround(std::min(seconds, 1e6f)));
    if (isShowed_ && std::exchange(shownSeconds_, whole) != whole)
        mesage->SetText(Translations::Get("CoffeeBreakIn") + std::to_string(whole));
}
