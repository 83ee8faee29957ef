/*
 * Runs a countdown that ends in an interstitial and drives the warning label shown in its last
 * seconds. Init starts it; each frame then either counts down or, once the count has ended under
 * the controller's interstitial cooldown, follows that cooldown instead. TryShowInter stops the
 * clock for the ad, and EndBreak starts it again when an ad-ended event or a refusal arrives.
 * Settings are read from the remote record at each use, so a changed record takes effect while the
 * timer runs.
 */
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
    // The instance is set even when the break is skipped, because the lock queries answer false
    // without one.
    Instance() = this;
    if (isInited_ || !Data().IsActive || IsNoADS()) {
        return Log::Info("[testWaterfall] CoffeeBreak Init skipped — isInited={}, isActive={}, noAds={}",
                         isInited_, Data().IsActive, IsNoADS());
    }
    isInited_ = true;
    warnView->Init(this);
    // Only a first launch that has a car to build, with the setting on, holds the interstitial
    // back; CarConstructionHandle lifts this.
    canShowInter_ = !(isFirstLaunch && Data().WaitUntilCarConstruction && targetCar);
    Log::Info(
        "[testWaterfall] CoffeeBreak started — firstLaunch={}, waitForCar={}, canShow={}, firstCooldown={}s, "
        "cooldown={}s, warnDelay={}s, lockDetails={}, lockTeleport={}",
        isFirstLaunch, Data().WaitUntilCarConstruction, canShowInter_, Data().FirstLaunchCooldown,
        Data().Cooldown, Data().WarnDelay, Data().LockDetailsInter, Data().LockTeleportInter);
    StartTimer(isFirstLaunch);
}

// Works once: exchange returns the old flag, so a call when interstitials are already allowed
// changes nothing. Otherwise the timer is raised to at least WarnDelay, so a full warning can come
// first: with a WarnDelay of 5, 2 seconds left become 5 and 40 stay 40.
void CoffeBreakService::CarConstructionHandle() {
    if (std::exchange(canShowInter_, true)) return;
    curTimer_ = std::max(curTimer_, Data().WarnDelay);
    Log::Info("[testWaterfall] CoffeeBreak: car construction done, canShowInter=true.");
}

void CoffeBreakService::Listen(bool on) {
    if (const auto controller = JEPAds::JepController())
        controller->OnFullscreenAdEnded.Subscribe(on, {this, &CoffeBreakService::OnInterstitialEnded});
}

void CoffeBreakService::StartTimer(bool isFirstLaunch) {
    startTimer_ = true;
    waitingForGlobalCooldown_ = false;
    curTimer_ = isFirstLaunch ? Data().FirstLaunchCooldown : Data().Cooldown;
    Log::Info("[testWaterfall] CoffeeBreak timer started — {}s (firstLaunch={})", curTimer_, isFirstLaunch);
}

// Due with no interstitial at hand, the break rests until some interstitial ends.
void CoffeBreakService::OnFrame() {
    if (!isInited_ || !Data().IsActive || !startTimer_ || curTimer_ <= 0) return;
    if (IsNoADS()) return StopForNoAds();
    if (waitingForGlobalCooldown_) WaitOutGlobalCooldown();
    else CountDown();
    OnTimerUpdate(curTimer_);
}

// Inside the last WarnDelay seconds, a missing ad or a held-back break puts the timer off by
// another WarnDelay. With a WarnDelay of 5, 4.98 seconds left become 9.98, and the check comes
// again about 5 seconds later.
void CoffeBreakService::CountDown() {
    curTimer_ -= Time::Delta();
    if (curTimer_ <= Data().WarnDelay) {
        // The warning shows only if the controller's cooldown will be over when the timer is: with
        // 3 seconds left, a cooldown of 2 allows it and one of 4 does not.
        if (AdAvailable() && canShowInter_) Warn(GlobalCooldown() <= std::min(Data().WarnDelay, curTimer_));
        else curTimer_ += Data().WarnDelay;
    }
    if (curTimer_ <= 0 && AdAvailable()) TryShowInter();
}

void CoffeBreakService::WaitOutGlobalCooldown() {
    const float remaining = GlobalCooldown();
    if (remaining > 0) {
        // The timer mirrors the cooldown, so the label counts down to the moment the ad may be
        // shown.
        curTimer_ = remaining;
        if (remaining > Data().WarnDelay) Warn(false);
        else if (AdAvailable() && canShowInter_) Warn(true);
        return;
    }
    waitingForGlobalCooldown_ = false;
    curTimer_ = 0;
    // At rest, it shows no warning of a break that may never come.
    if (AdAvailable()) TryShowInter();
    else Warn(false);
}

// No ads any more: as a break that never started, it warns of none.
void CoffeBreakService::StopForNoAds() {
    startTimer_ = waitingForGlobalCooldown_ = false;
    Warn(false);
    Log::Info("[testWaterfall] CoffeeBreak stopped — noAds=true");
}

// Acts only on a change, as Show called every frame would restart the slide each time.
void CoffeBreakService::Warn(bool shown) {
    if (shown == warnView->IsShowed()) return;
    if (shown) warnView->Show();
    else warnView->Hide();
}

void CoffeBreakService::TryShowInter() {
    constexpr float kLeastWait = 0.1f;
    warnView->Hide();
    // The clock goes on only while waiting for the cooldown; when the ad is shown, it stands still
    // until EndBreak.
    startTimer_ = waitingForGlobalCooldown_ = canShowInter_ && GlobalCooldown() > 0;
    if (!canShowInter_)
        return Log::Info("[testWaterfall] CoffeeBreak TryShowInter — blocked: canShowInter=false");
    if (waitingForGlobalCooldown_) {
        // OnFrame skips a timer at or below zero, so the wait is kept at 0.1 or more even if the
        // cooldown runs out between the two reads.
        curTimer_ = std::max(GlobalCooldown(), kLeastWait);
        return Log::Info("[testWaterfall] CoffeeBreak TryShowInter — waiting for global cooldown: {:.1f}s",
                         GlobalCooldown());
    }
    // Set before the request, so that a refusal reported from inside the call finds it set and
    // EndBreak clears it.
    isWaitingForInterstitialClose_ = true;
    Log::Info("[testWaterfall] CoffeeBreak TryShowInter — showing interstitial.");
    if (drivingButtons) drivingButtons->SetActive(false);
    // A request that is refused raises no event, and would leave the buttons hidden.
    JEPAds::JepController()->ShowInterstitial({}, {this, &CoffeBreakService::EndBreak});
}

// Any interstitial, whichever placement showed it; a resume ends only the break's own.
void CoffeBreakService::OnInterstitialEnded(const JEP::Waterfall::AdEnding& ending) {
    using JEP::Waterfall::AdEnd;
    if (!isInited_ || ending.kind != AdKind::Interstitial) return;
    switch (ending.how) {
        case AdEnd::Hidden:
            Log::Info("[testWaterfall] CoffeeBreak: interstitial closed ({}), restarting timer.",
                      ending.unitId);
            break;
        case AdEnd::DisplayFailed:
            Log::Warning(
                "[testWaterfall] CoffeeBreak: interstitial display FAILED ({}): {} | {}. Restarting timer.",
                ending.unitId, ending.error.code, ending.error.message);
            break;
        case AdEnd::WindowGone:
            Log::Info(
                "[testWaterfall] CoffeeBreak: the interstitial's window went ({}) before any word of it, "
                "restarting timer.",
                ending.unitId);
            break;
        case AdEnd::NoWord:
            Log::Warning("[testWaterfall] CoffeeBreak: no word of the interstitial ({}), restarting timer.",
                         ending.unitId);
            break;
        case AdEnd::Resumed:
            if (!isWaitingForInterstitialClose_) return;
            Log::Warning(
                "[testWaterfall] CoffeeBreak: app resumed while waiting for interstitial close — treating as "
                "skip/fail.");
            break;
    }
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
    // A tween left running would go on moving the label after its position is reset.
    moveTween_.Kill();
    isShowed_ = false;
    // Clearing this makes the next ShowTimer write its text even if the number is the same.
    shownSeconds_.reset();
    object->SetActive(false);
    object->Get<UiRect>()->position.y = hideYOffset;
}

// Rounds to the nearest second and writes the text only when that number changes: 4.6 and 5.4 both
// show 5. The cap keeps a huge value within an int.
void CoffeeBreakWarnView::ShowTimer(float seconds) {
    const int whole = static_cast<int>(std::lround(std::min(seconds, 1e6f)));
    if (isShowed_ && std::exchange(shownSeconds_, whole) != whole)
        mesage->SetText(Translations::Get("CoffeeBreakIn") + std::to_string(whole));
}
