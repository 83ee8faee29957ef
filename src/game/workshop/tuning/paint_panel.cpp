/*
 * Previews paint on the bay's current car and charges for it. OpenPaintColorPanel records the
 * chosen part, and that name then decides the price, whether painting is allowed, where a colour
 * goes and what closing takes back. Picker and slider changes go straight to the car; BuyColor
 * saves them, and ClosePaintColorPanel returns the car to its saved look, so paint that was bought
 * stays on.
 */
#include "game/workshop/tuning/paint_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/paint/color_picker.h"
#include "kits/translation/translated_label.h"

namespace {

constexpr float kPanelsSwap = 0.5f, kBuyAgainAfter = 1.5f; // seconds
constexpr float kMissingHolds = 1.4f, kMissingFades = 1;   // seconds

TuningManager& Bay() { return *Linker::instance()->tuningManager; }
TuningCar& Car() { return *Bay().currentCar; }
UiManager& Hud() { return *Linker::instance()->uiManager; }

} // namespace

void PaintPanel::OpenPaintPanel() {
    Hud().OffAppearancePanel();
    StartRoutine(PaintBackgroundLater(true));
}

void PaintPanel::ClosePaintPanel() {
    // Hidden at once, not after the swap, so that it cannot be pressed again during the half
    // second before the upgrade panel opens.
    exitPaintBtn->SetActive(false);
    Hud().ClosePaintBackground();
    StartRoutine(PaintBackgroundLater(false));
}

Routine PaintPanel::PaintBackgroundLater(bool open) {
    co_await Seconds(kPanelsSwap);
    if (open) Hud().OpenPaintBackground();
    else Hud().OpenUpgradeAppearancePanel();
    exitPaintBtn->SetActive(open);
}

int PaintPanel::Price() const { return currentPart_ == "Body" ? Car().fullBodyPrice : Car().bumperPrice; }

// The body of a dealer car needs paintable parts in its group, while that of another car always
// passes. A bumper needs paint in its own group, and the windows pass without a check.
bool PaintPanel::Allowed() const {
    const RootCar& car = *Car().object->Get<RootCar>();
    if (currentPart_ == "Body") return !car.dealerCar || Car().HasPaint(TuningCar::kBody);
    if (currentPart_ == "FBumper") return Car().HasPaint(TuningCar::kFrontBumper);
    if (currentPart_ == "RBumper") return Car().HasPaint(TuningCar::kRearBumper);
    return true;
}

void PaintPanel::OpenPaintColorPanel(const std::string& part) {
    Bay().OffsetCamera();
    // Set before Price and Allowed are called, as both read it.
    currentPart_ = part;
    const bool body = part == "Body", glass = part == "Window";
    smoothnessSlider->SetActive(body);
    metallicSlider->SetActive(body);
    windowTintSlider->SetActive(glass);
    if (body) {
        smoothness->SetValue(Car().BodyParameters().x);
        metallic->SetValue(Car().BodyParameters().y);
    }
    if (glass) windowTint->SetValue(Car().WindowColor().a);
    paintPriceText->SetText(Device::Culture().Grouped(Price()) + " $");
    colorPicker->SetMode(ColorPicker::Mode::HueValue);
    // The camera has already moved aside by now, so a refusal goes through ShowMissing, which
    // brings it back. The colour panel stays hidden.
    if (!Allowed()) return ShowMissing();

    Hud().ClosePaintBackground();
    exitPaintBtn->SetActive(false);
    FadePanel(paintColorPanel, true);
}

void PaintPanel::ShowMissing() {
    Bay().ReturnCamera();
    // The camera is returned even when the message is already up, but a second FadeMissing is not
    // started: it would run against the first over the same panel. One message takes 1.4 + 1 = 2.4
    // seconds.
    if (missingPart_) return;
    const bool dealer = Car().object->Get<RootCar>()->dealerCar;
    TranslatedLabel::Bind(*missingText, dealer ? "DealerCarTuningCar" : "MissingPartTuning");
    // The last fade left this at 0, so without the reset the message would be active but
    // invisible.
    missingPanel->alpha = 1;
    missingPanel->object->SetActive(true);
    missingPart_ = true;
    StartRoutine(FadeMissing());
}

Routine PaintPanel::FadeMissing() {
    co_await Seconds(kMissingHolds);
    Tweens::Field(missingPanel, &CanvasGroup::alpha, 0.f, kMissingFades);
    co_await Seconds(kMissingFades);
    missingPanel->object->SetActive(false);
    // Cleared only after the fade has had its time, so that a new message cannot set the alpha
    // while the tween is still lowering it.
    missingPart_ = false;
}

void PaintPanel::ColorUpdate() {
    const Color color = colorPicker->CurrentColor();
    if (currentPart_ == "Body") Car().UpdateBodyColor(color);
    else if (currentPart_ == "FBumper") Car().UpdateFrontBumper(color);
    else if (currentPart_ == "RBumper") Car().UpdateRearBumper(color);
    else if (currentPart_ == "Window") Car().UpdateWindow(color, windowTint->Value());
}

void PaintPanel::UpdateBodyMaterialSliders() {
    Car().UpdateBodyMaterialParameters(smoothness->Value(), metallic->Value());
}

void PaintPanel::BuyColor() {
    GameController& game = *Linker::instance()->gameController;
    // Checked before anything is charged or saved; money equal to the price is enough.
    if (game.money < Price()) return;
    game.RemoveMoney(Price(), "Tuning", currentPart_);
    if (currentPart_ == "Window") {
        Car().SaveWindowColor(colorPicker->CurrentColor(), windowTint->Value());
    } else {
        // Colours and gloss are saved by separate calls, so the body needs both.
        Car().SaveColors();
        if (currentPart_ == "Body") Car().SaveBodyParameters(smoothness->Value(), metallic->Value());
    }
    // Locked for 1.5 seconds so that a quick second press does not pay twice for the same paint.
    priceBtn->SetInteractable(false);
    if (audioSource && setupClip) audioSource->PlayOnce(setupClip);
    CallAfter(kBuyAgainAfter, [this] { priceBtn->SetInteractable(true); });
}

void PaintPanel::ClosePaintColorPanel() {
    Bay().ReturnCamera();
    Hud().OpenPaintBackground();
    exitPaintBtn->SetActive(true);
    FadePanel(paintColorPanel, false);
    for (const Ref<Object>& row : {windowTintSlider, smoothnessSlider, metallicSlider}) row->SetActive(false);
    // The part's name is still set from opening, and chooses what to take back. Reverting after a
    // purchase puts back the paint just saved.
    if (currentPart_ == "Window") {
        Car().RevertWindowColor();
    } else {
        Car().RevertColor();
        Car().RevertBodyParameters();
    }
}
