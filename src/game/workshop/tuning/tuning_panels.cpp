/*
 * Sells upgrades and services for the car in the bay, which is looked up through the Linker on
 * each access, so the Linker, its managers and a current car must be set while a panel is in use.
 * On the performance panel, choosing a level leads either to a delayed equip or to an offer
 * previewed on the bars, and buying or closing that offer redraws the bars from the car's real
 * figures. The service panels share one path: Offer stores the price and shows the panel, Pay
 * takes the money, and Show handles the fade, the camera and the menus behind.
 */
#include "game/workshop/tuning/tuning_panels.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/translation/translations.h"

namespace {

// The title keys and ladder words are indexed by the numeric value of a TuningLadder, so their
// order must follow that enum; the level words are indexed by level, from 0.
constexpr const char* kTitleKeys[] = {"TuningEngine", "TuningInput", "TuningBrake"};
constexpr const char* kLadderWords[] = {"Engine", "Input", "Brake"};
constexpr const char* kLevelWords[] = {"Stock", "Tuned", "Race", "Pro"};
constexpr float kPriceStep = 2.2f;
constexpr float kFadeTime = 0.35f, kBarTime = 0.5f, kBuyAgainAfter = 1.5f, kEquipAfter = 0.1f; // seconds
constexpr float kWholeBelow = 1, kRateBelow = 0.0001f; // how far a future bar at rest lies under its bar
constexpr float kRangeBelowStock = 0.5f; // A bar starts at half of stock, so that a level's step shows.
constexpr TuningLadder kLadders[] = {TuningLadder::Engine, TuningLadder::Input, TuningLadder::Brake};
constexpr Color kGain{0, 1, 0, 1}, kLoss{1, 0, 0, 1};
constexpr Color kPreviewGain{0.02352941f, 0.6431373f, 0, 1}; // as the price in the offer

TuningManager& Bay() { return *Linker::instance()->tuningManager; }
TuningCar& Car() { return *Bay().currentCar; }
UiManager& Hud() { return *Linker::instance()->uiManager; }

// Takes the whole price or nothing: a price equal to the balance goes through, one above it
// returns false. Callers must hand over the goods only on true.
bool Spend(int price) {
    GameController& game = *Linker::instance()->gameController;
    if (price > game.money) return false;
    game.RemoveMoney(price, "Tuning", "Upgrade");
    return true;
}

std::string FigureText(TuningLadder kind, float figure) {
    return Device::Culture().General(figure) +
           (kind == TuningLadder::Engine ? Translations::Get("TuningSpeedUnit") : "");
}

void ShowText(Ref<Label> text, const std::string& shown, Color color) {
    text->SetText(shown);
    text->color = color;
}

// Ends any slide still running on this slider first, since two tweens would both write its value.
void MoveBar(Ref<Slider> slider, float to) {
    Tweens::KillAll(slider);
    Tweens::Value<float>(
        slider, [slider] { return slider->Value(); }, [slider](float value) { slider->SetValue(value); }, to,
        kBarTime);
}

// From half of stock to the top level, for the car in the bay.
void FitRange(Ref<Slider> bar, Ref<Slider> future, TuningLadder kind) {
    for (const Ref<Slider>& each : {bar, future}) {
        // With 200 at stock and 300 at the top, both bars run from 100 to 300. They need the same
        // range, or equal figures would not line up.
        each->minimum = Car().FigureAt(kind, 0) * kRangeBelowStock;
        each->maximum = Car().FigureAt(kind, TuningCar::kLevels - 1);
    }
}

// What a level gains over stock, or over the handling now; or with `loss`, what it loses.
float Change(TuningLadder kind, int level, bool loss) {
    switch (kind) {
        case TuningLadder::Engine: return Car().CheckSpeed(level, loss);
        case TuningLadder::Input: return Car().CheckInput(level, loss);
        case TuningLadder::Brake: break;
    }
    return Car().CheckBrake(level, loss);
}

} // namespace

// Level 1 costs the ladder's start price and each level above it 2.2 times the one before, cut to
// whole dollars only at the end: 1000 gives 1000, 2200 and 4840. Level 0 is free. It reads
// currentUpgrade_, so that must be set first.
int PerformancePanel::Price(int level) const {
    float price = level == 0 ? 0 : static_cast<float>(Car().LadderOf(currentUpgrade_).startPrice);
    for (int step = 1; step < level; ++step) price *= kPriceStep;
    return static_cast<int>(price);
}

PerformancePanel::Gauge PerformancePanel::GaugeOf(TuningLadder kind) const {
    switch (kind) {
        case TuningLadder::Engine: return {speedSlider, speedFutureSlider, speedBoostText};
        case TuningLadder::Input: return {inputSlider, inputFutureSlider, inputBoostText};
        case TuningLadder::Brake: break;
    }
    return {brakeSlider, brakeFutureSlider, brakeBoostText};
}

// The ladder is stored first because UpdateData and Price read it. The ranges are set for all
// three gauges, whichever ladder is opened, and before UpdateData slides the bars within them.
void PerformancePanel::Open(TuningLadder kind) {
    currentUpgrade_ = kind;
    titleUpgradeText->SetText(Translations::Get(kTitleKeys[static_cast<int>(kind)]));
    Hud().OffPerformancePanel();
    Hud().OpenPerformanceUpgradeRight();
    Bay().OpenPerformanceCamera();
    performanceExitBtn->SetActive(false);
    for (const TuningLadder each : kLadders) FitRange(GaugeOf(each).slider, GaugeOf(each).future, each);
    UpdateData();
}

void PerformancePanel::UpdateData() {
    const TuningCar::Ladder& ladder = Car().LadderOf(currentUpgrade_);
    for (int level = 0; level < TuningCar::kLevels; ++level) {
        Label& label = *buttonsUpgrade[level];
        if (ladder.Owns(level))
            label.SetText(Translations::Get(level == ladder.level ? "EquippedUpgrade" : "OwnedUpgrade"));
        else label.SetText("$" + Device::Culture().Grouped(Price(level)));
        label.color = ladder.Owns(level) ? kWhite : kGain;
    }
    // The future bar hides just under the bar.
    for (const TuningLadder kind : kLadders) {
        const Gauge gauge = GaugeOf(kind);
        const float figure = Car().Figure(kind);
        ShowText(gauge.text, FigureText(kind, figure), kWhite);
        MoveBar(gauge.slider, figure);
        MoveBar(gauge.future, figure - (kind == TuningLadder::Input ? kRateBelow : kWholeBelow));
    }
}

// A better engine or brake tells all that it adds to stock, better handling what it adds to the handling now,
// and a worse level of any what it takes away, as a positive amount for the handling.
void PerformancePanel::Check(TuningLadder kind, int level) {
    // Gain or loss is judged against the equipped level, not against stock or the best level
    // owned.
    const bool loss = level < Car().LadderOf(kind).level;
    const Color color = loss ? kLoss : kPreviewGain;
    const Gauge gauge = GaugeOf(kind);
    ShowText(gauge.text, (loss ? "" : "+") + FigureText(kind, Change(kind, level, loss)), color);
    gauge.future->fill->object->Get<Graphic>()->color = color;
    const float now = Car().Figure(kind), then = Car().FigureAt(kind, level);
    Tweens::KillAll(gauge.future);
    // Both bars start level, so that only the difference shows. With 200 now and 230 offered, the
    // future bar grows out from under the bar to 230. With 180 offered it stays at 200, while the
    // bar shrinks to 180 and bares the stretch between.
    gauge.future->SetValue(now);
    MoveBar(loss ? gauge.slider : gauge.future, then);
    if (!loss) MoveBar(gauge.slider, now); // back from a loss that was shown before
}

void PerformancePanel::UpgradeElement(int index) {
    const TuningCar::Ladder& ladder = Car().LadderOf(currentUpgrade_);
    currentModule_ = index;
    if (ladder.Owns(index)) {
        // An offer left open would stand for a level that is no longer chosen.
        CloseConformationPanel();
        // The ladder is captured by value because another may be open when the delay ends, and the
        // car so that Equip can tell whether it is still the one in the bay. Choosing the equipped
        // level again sets nothing up.
        if (index != ladder.level)
            CallAfter(kEquipAfter, [this, car = Bay().currentCar, kind = currentUpgrade_, index] {
                Equip(car, kind, index);
            });
        return;
    }
    // The words are joined into a translation key: level 2 of the brakes gives UpgradeRaceBrake.
    const std::string key =
        fmt::format("Upgrade{}{}", kLevelWords[index], kLadderWords[static_cast<int>(currentUpgrade_)]);
    infoBuyText->SetText(fmt::format("{}<color=#06A400>{} $</color>", Translations::Get(key),
                                     Device::Culture().Grouped(Price(index))));
    ShowPanel();
    Check(currentUpgrade_, index);
}

void PerformancePanel::Equip(Ref<TuningCar> car, TuningLadder kind, int level) {
    if (!car || car != Bay().currentCar) return; // It has left the bay.
    car->Setup(kind, level);
    UpdateData();
}

void PerformancePanel::ShowPanel() { GrowPanel(conformationUpgradePanel); }

void PerformancePanel::BuyElement() {
    // Ownership is tested before Spend, so a second press on a level already bought costs nothing.
    if (Car().LadderOf(currentUpgrade_).Owns(currentModule_) || !Spend(Price(currentModule_))) return;
    Car().Upgrade(currentUpgrade_, currentModule_);
    CloseConformationPanel();
}

// The redraw belongs with hiding the offer: it slides the bars back from the preview and turns the
// figures white again.
void PerformancePanel::CloseConformationPanel() {
    conformationUpgradePanel->SetActive(false);
    UpdateData();
}

void PerformancePanel::CloseRightPanelUpgrade() {
    conformationUpgradePanel->SetActive(false);
    Bay().ClosePerformanceCamera();
    Hud().ClosePerformanceUpgradeRight();
    Hud().OpenUpgradePerformancePanel();
    performanceExitBtn->SetActive(true);
}

// Input is switched at once and only the alpha fades, so a panel on its way out takes no more
// clicks. The earlier fade is ended first, or a quick close would leave two fades working on the
// same alpha.
void ServicePanel::Show(bool shown) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    group->interactable = group->blocksPointer = shown;
    Tweens::KillAll(group);
    Tweens::Field(group, &CanvasGroup::alpha, shown ? 1.f : 0.f, kFadeTime);
    if (shown) Bay().OffsetCamera();
    else Bay().ReturnCamera();
    Hud().backgroundAppearanceDown->object->GetOrAdd<CanvasGroup>()->interactable = !shown;
    if (shown) Hud().OffAppearancePanel();
    else Hud().OpenUpgradeAppearancePanel();
}

void ServicePanel::Offer(int price) {
    price_ = price;
    priceText->SetText(Device::Culture().Grouped(price) + " $");
    buyBtn->SetInteractable(true);
    Show(true);
}

// The button goes off after a payment so that a second press cannot charge again. Offer turns it
// back on, and AxlePanel also does so itself after a pause; a repair stays off until the next
// Offer.
bool ServicePanel::Pay() {
    if (!Spend(price_)) return false;
    buyBtn->SetInteractable(false);
    return true;
}

// The wheel must be chosen before Offer, whose Show moves the camera to the point set by then.
void AxlePanel::Open() {
    Bay().PointWheel();
    const Vec2 committed = Car().Committed(setting);
    frontSlider->SetValue(committed.x);
    rearSlider->SetValue(committed.y);
    Offer(Car().suspensionPrice);
}

void AxlePanel::Preview() { Car().Preview(setting, {frontSlider->Value(), rearSlider->Value()}); }

void AxlePanel::Buy() {
    if (!Pay()) return;
    Car().Save(setting, {frontSlider->Value(), rearSlider->Value()});
    if (audioSource && setupClip) audioSource->PlayOnce(setupClip);
    CallAfter(kBuyAgainAfter, [this] { buyBtn->SetInteractable(true); });
}

void AxlePanel::Close() {
    Car().Revert(setting);
    Show(false);
}

void RepairPanel::Open() {
    Offer(Car().repairPrice);
    Hud().OpenRepairPanel();
}

void RepairPanel::Buy() {
    if (Pay()) Car().RepairCar();
}

// Show(false) brings the appearance panel back, so the choice of screens has to be opened after
// it.
void RepairPanel::Close() {
    Show(false);
    Hud().OpenSelectMode();
}
