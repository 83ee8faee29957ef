#include "game/workshop/tuning/tuning_panels.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/translation/translations.h"

namespace {

constexpr const char* kTitleKeys[] = {"TuningEngine", "TuningInput", "TuningBrake"};
constexpr const char* kLadderWords[] = {"Engine", "Input", "Brake"};
constexpr const char* kLevelWords[] = {"Stock", "Tuned", "Race", "Pro"};
constexpr float kPriceStep = 2.2f;
constexpr float kFadeTime = 0.35f, kBarTime = 0.5f, kBuyAgainAfter = 1.5f;
constexpr Color kGain{0, 1, 0, 1}, kLoss{1, 0, 0, 1};
constexpr Color kPreviewGain{0.02352941f, 0.6431373f, 0, 1}; // as the price in the offer

TuningManager& Bay() { return *Linker::instance()->tuningManager; }
TuningCar& Car() { return *Bay().currentCar; }
UiManager& Hud() { return *Linker::instance()->uiManager; }

bool Spend(int price) {
    GameController& game = *Linker::instance()->gameController;
    if (price > game.money) return false;
    game.RemoveMoney(price, "Tuning", "Upgrade");
    return true;
}

std::string FigureText(TuningLadder kind, float figure) {
    return fmt::format("{}{}", figure, kind == TuningLadder::Engine ? "Km/h" : "");
}

} // namespace

int PerformancePanel::Price(int level) const {
    float price = level == 0 ? 0 : static_cast<float>(Car().LadderOf(currentUpgrade_).startPrice);
    for (int step = 1; step < level; ++step) price *= kPriceStep;
    return static_cast<int>(price);
}

void PerformancePanel::Open(TuningLadder kind) {
    currentUpgrade_ = kind;
    titleUpgradeText->SetText(Translations::Get(kTitleKeys[static_cast<int>(kind)]));
    Hud().OffPerformancePanel();
    Hud().OpenPerformanceUpgradeRight();
    if (kind == TuningLadder::Brake) Bay().PointWheel();
    else Bay().PointEngine();
    Bay().OpenPerformanceCamera();
    performanceExitBtn->SetActive(false);
    UpdateData();
}

void PerformancePanel::UpdateData() {
    const TuningCar::Ladder& ladder = Car().LadderOf(currentUpgrade_);
    for (int level = 0; level < TuningCar::kLevels; ++level) {
        Label& label = *buttonsUpgrade[level];
        if (ladder.Owns(level))
            label.SetText(Translations::Get(level == ladder.level ? "EquippedUpgrade" : "OwnedUpgrade"));
        else label.SetText("$" + Grouped(Price(level)));
        label.color = ladder.Owns(level) ? kWhite : kGain;
    }
    ShowFigure(ladder.level, FigureText(currentUpgrade_, Car().Figure(currentUpgrade_)), kWhite);
}

void PerformancePanel::ShowFigure(int level, const std::string& text, Color color) {
    boostText->SetText(text);
    boostText->color = color;
    const float from = figureBar->Value(), to = Car().FigureAt(currentUpgrade_, level) /
                                                Car().FigureAt(currentUpgrade_, TuningCar::kLevels - 1);
    Tweens::KillAll(figureBar);
    Tweens::Custom(figureBar, kBarTime,
                   [bar = figureBar, from, to](float t) { bar->SetValue(Lerp(from, to, t)); });
}

void PerformancePanel::UpgradeElement(int index) {
    const TuningCar::Ladder& ladder = Car().LadderOf(currentUpgrade_);
    currentModule_ = index;
    if (ladder.Owns(index)) {
        if (index != ladder.level) Car().Setup(currentUpgrade_, index);
        return CloseConformationPanel();
    }
    const std::string key =
        fmt::format("Upgrade{}{}", kLevelWords[index], kLadderWords[static_cast<int>(currentUpgrade_)]);
    infoBuyText->SetText(
        fmt::format("{}<color=#06A400>{} $</color>", Translations::Get(key), Grouped(Price(index))));
    conformationUpgradePanel->SetActive(true);

    // A better engine or brake shows all that it adds to stock; anything else, the change.
    const bool gain = index > ladder.level;
    const int against = gain && currentUpgrade_ != TuningLadder::Input ? 0 : ladder.level;
    const float change = Car().FigureAt(currentUpgrade_, index) - Car().FigureAt(currentUpgrade_, against);
    ShowFigure(index, (gain ? "+" : "") + FigureText(currentUpgrade_, change), gain ? kPreviewGain : kLoss);
}

void PerformancePanel::BuyElement() {
    if (Car().LadderOf(currentUpgrade_).Owns(currentModule_) || !Spend(Price(currentModule_))) return;
    Car().Upgrade(currentUpgrade_, currentModule_);
    CloseConformationPanel();
}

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
    priceText->SetText(Grouped(price) + " $");
    buyBtn->SetInteractable(true);
    Show(true);
}

bool ServicePanel::Pay() {
    if (!Spend(price_)) return false;
    buyBtn->SetInteractable(false);
    return true;
}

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

void RepairPanel::Close() {
    Show(false);
    Hud().OpenSelectMode();
}
