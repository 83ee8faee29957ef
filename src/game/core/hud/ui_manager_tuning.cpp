// The part of UiManager that slides the tuning screen's panels in and out.
#include "engine/animation/tween.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/tuning/tuning_manager.h"

namespace {

// Both the length of a slide and the wait before the next one, so what leaves is gone before its
// replacement moves. Change one without the other and the two would overlap or leave a gap.
constexpr float kSlide = 1; // seconds

// Ends running tweens first; otherwise one would go on writing the position and pull the panel off
// the marker.
void Put(Ref<UiRect> panel, Ref<UiRect> marker) {
    Tweens::KillAll(panel);
    panel->position = marker->position;
}

void Slide(Ref<UiRect> panel, Ref<UiRect> marker) {
    Tweens::KillAll(panel);
    // The target is the marker's position at this moment, so moving the marker later does not
    // redirect the slide.
    Tweens::Field(panel, &UiRect::position, marker->position, kSlide);
}

void SlideIn(Ref<UiRect> panel, Ref<UiRect> from, Ref<UiRect> to) {
    panel->object->SetActive(true);
    Put(panel, from);
    Slide(panel, to);
}

} // namespace

void UiManager::OpenUpgradePerformancePanel() {
    performancePanel->SetActive(true);
    OpenBottomPanel(backgroundPerformanceDown);
}

void UiManager::OpenUpgradeAppearancePanel() {
    appearancePanel->SetActive(true);
    appearanceExitBtn->SetActive(true);
    OpenBottomPanel(backgroundAppearanceDown);
}

// Swaps the mode selector for a panel in two steps: the selector slides down from 0 to 1 s while
// the panel waits at the closed marker, then SlideUpLater raises it from 1 to 2 s.
void UiManager::OpenBottomPanel(Ref<UiRect> panel) {
    exitTuningBtn->SetActive(false);
    Slide(selectMode, exampleDownClosePanel);
    Put(panel, exampleDownClosePanel);
    StartRoutine(SlideUpLater(panel));
}

Routine UiManager::SlideUpLater(Ref<UiRect> panel) {
    co_await Seconds(kSlide);
    Slide(panel, exampleDownPanel);
}

void UiManager::OpenRepairPanel() { Slide(selectMode, exampleDownClosePanel); }

void UiManager::OpenSelectMode() {
    linker_->tuningManager->ReturnCamera();
    OffPerformancePanel();
    OffAppearancePanel();
    // Both panels are sent down whichever was open, and the selector follows once they have had
    // time to leave.
    StartRoutine(ReturnToSelectMode());
}

Routine UiManager::ReturnToSelectMode() {
    co_await Seconds(kSlide);
    // Only now, after the wait, since switching them off earlier would cut their slide short.
    appearancePanel->SetActive(false);
    performancePanel->SetActive(false);
    exitTuningBtn->SetActive(true);
    SlideIn(selectMode, exampleDownClosePanel, exampleDownPanel);
}

void UiManager::OffPerformancePanel() { Slide(backgroundPerformanceDown, exampleDownClosePanel); }

void UiManager::OffAppearancePanel() {
    Slide(backgroundAppearanceDown, exampleDownClosePanel);
    appearanceExitBtn->SetActive(false);
}

void UiManager::OpenPerformanceUpgradeRight() {
    SlideIn(backgroundPerformance, exampleRightPanelPerformanceClose, exampleRightPanelPerformance);
    Slide(backTuningMoney, moneyBackMoved);
}

void UiManager::ClosePerformanceUpgradeRight() {
    Slide(backgroundPerformance, exampleRightPanelPerformanceClose);
    Slide(backTuningMoney, moneyBackDefault);
}

void UiManager::OpenPaintBackground() {
    appearanceExitBtn->SetActive(false);
    SlideIn(backgroundPaintDown, exampleDownClosePanel, exampleDownPanel);
}

void UiManager::ClosePaintBackground() { Slide(backgroundPaintDown, exampleDownClosePanel); }
