/*
 * Handles the pieces of the timing game: cells dressed by their kind, score rings that pop in, and
 * the two windows that can end it. The game hands each window its callbacks on opening; a choice
 * hides the window first and then runs the callback. Shrink and Pop work as a pair, the first
 * putting an object at zero scale and the second growing it back.
 */
#include "game/workshop/minigames/scaler_widgets.h"

#include "ads/placement/jep_ads.h"
#include "ads/waterfall/waterfall_controller.h"
#include "engine/animation/animator.h"
#include "framework/services/audio/audio_controller.h"
#include "game/core/hud/panel_fade.h"

namespace {

constexpr float kPopTime = 0.25f, kRevealDelay = 1; // seconds

void Shrink(Ref<Object> object) {
    // A pop that is still running would otherwise grow the object again after it was shrunk.
    Tweens::KillAll(object);
    object->SetLocalScale(Vec3(0));
}

void Pop(Ref<Object> object) { Tweens::Scale(object, Vec3(1), kPopTime).Eased(Ease::OutBack); }

} // namespace

void Cell::SetupCell(const CellAssembler& assembler) {
    type_ = assembler.CellType;
    clickSound_ = assembler.ClickSound;
    image->sprite = assembler.CellSprite;
}

void Cell::PlayClickSound() { ZEB::AudioController::PlaySound(clickSound_); }
void Cell::SetHint(bool isActive) { markAnimator->SetBool(MARK_HINT_BOOL_NAME, isActive); }

void ScorePoint::Reset(bool scored) {
    enableRing->SetActive(scored);
    disableRing->SetActive(!scored);
    Shrink(scaler);
}

void ScorePoint::Show() {
    Reset(true);
    Pop(scaler);
}

void CompleteWindow::Open(Action onClose) {
    onClose_ = std::move(onClose);
    closeButton->clicked += {this, &CompleteWindow::ClosePressHandle};
    SnapPanel(panel, true);
    ZEB::AudioController::PlaySound(showSound);
}

void CompleteWindow::Close() { SnapPanel(panel, false); }

void CompleteWindow::ClosePressHandle() {
    Close();
    std::exchange(onClose_, nullptr)();
}

void TryAgainWindow::OnInit() {
    rewardButton->clicked += {this, &TryAgainWindow::RewardPressHandle};
    restartButton->clicked += {this, &TryAgainWindow::RestartPressHandle};
    closeButton->clicked += {this, &TryAgainWindow::ClosePressHandle};
}

void TryAgainWindow::Open(Action onRewardComplete, Action onRestart, Action onClose) {
    // Close also empties the callbacks, so it has to run before the new ones are stored. It
    // shrinks the two late buttons as well, ready for Reveal.
    Close();
    onRewardComplete_ = std::move(onRewardComplete);
    onRestart_ = std::move(onRestart);
    onClose_ = std::move(onClose);
    SnapPanel(panel, true);
    ZEB::AudioController::PlaySound(showSound);
    reveal_ = StartRoutine(Reveal());
}

Routine TryAgainWindow::Reveal() {
    // At first only the reward button works. The other two start to pop in after 1 s and take taps
    // 0.25 s later, 1.25 s after the opening.
    SetInteractable(false);
    rewardButton->SetInteractable(true);
    co_await Seconds(kRevealDelay);
    for (const Ref<Button>& button : {restartButton, closeButton}) Pop(button->object);
    co_await Seconds(kPopTime);
    for (const Ref<Button>& button : {restartButton, closeButton}) button->SetInteractable(true);
}

void TryAgainWindow::Close() {
    reveal_.Stop();
    for (const Ref<Button>& button : {restartButton, closeButton}) Shrink(button->object);
    SnapPanel(panel, false);
    onRewardComplete_ = onRestart_ = onClose_ = nullptr;
}

void TryAgainWindow::SetInteractable(bool interactable) {
    for (const Ref<Button>& button : {rewardButton, restartButton, closeButton})
        button->SetInteractable(interactable);
}

// The outcome comes by value because Close clears the member it was copied from. Closing comes
// first, so an outcome that opens this window again does not have it shut at once.
void TryAgainWindow::Choose(Action outcome) {
    CommonPressHandle();
    Close();
    outcome();
}

void TryAgainWindow::RestartPressHandle() {
    Log::Info("RESTART");
    Choose(onRestart_);
}

void TryAgainWindow::RewardPressHandle() {
    const Ref<JEPAds::Controller> ads = JEPAds::JepController();
    // Leaves before any button is disabled, so without an ad controller the player can still
    // choose another way out.
    if (!ads) return;
    CommonPressHandle();
    // The window stays open during the request. The first callback goes on through Choose, and the
    // second gives all three buttons back.
    ads->TryShowRewardedAd({this,
                            [this] {
                                Log::Info("COMPLETE");
                                Choose(onRewardComplete_);
                            }},
                           {this, [this] { SetInteractable(true); }});
}
