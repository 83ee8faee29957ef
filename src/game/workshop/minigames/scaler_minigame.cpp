/*
 * Plays a timing game in turns: deal and shuffle the cells, step a marker along them, take one
 * tap, wait a moment, then deal again or end. A routine moves the marker, and a single delay slot
 * carries the game from one phase to the next. The tutorial listens to the game's two events and
 * steers play through the pause flag and a panel that catches taps.
 */
#include "game/workshop/minigames/scaler_minigame.h"

#include "engine/storage/prefs.h"
#include "framework/services/audio/audio_controller.h"
#include "game/core/hud/panel_fade.h"

namespace {
constexpr float kTurnDelay = 0.25f, kTutorialGrace = 0.375f; // seconds
}

void ScalerMinigame::Init() {
    random_ = RandomGenerator(Random().Bits());
    clickZone->clicked += {this, &ScalerMinigame::ClickHandle};
    closeButton->clicked += {this, &ScalerMinigame::CloseButtonPressHandle};
}

void ScalerMinigame::LaunchMinigameInternal() {
    // The reset also breaks the tutorial, so it has to come before InitTutorial. It leaves the
    // callbacks of this launch in place.
    BreakMinigame();
    minigameTutorial->InitTutorial();
    SnapPanel(panel, true);
    StartMinigame();
}

void ScalerMinigame::BreakMinigame() {
    stepping_.Stop();
    BreakDelay();
    isInteractible_ = false;
    minigameTutorial->BreakTutorial();
    completeWindow->Close();
    tryAgainWindow->Close();
    SnapPanel(panel, false);
    ClearScore();
}

void ScalerMinigame::StartMinigame() {
    ClearScore();
    GenerateCells();
    // Only the mark moves to the start: the marker's first step still comes from the cell it last stood on.
    if (curCell_) curCell_->MarkSetActive(false);
    cells.front()->MarkSetActive(true);
    StartDelay(kTurnDelay, {this, &ScalerMinigame::StartHandleMoving});
}

void ScalerMinigame::GenerateCells() {
    const CellAssembler& failure = failureCellAssembler;
    const int neutrals = Random().Int(neutralCellAssembler.Min, neutralCellAssembler.Max);
    // The cast rounds down: with a range of 2 to 5 and a difficulty of 0.5, 0.5 * 3 + 2 = 3.5
    // gives 3 failure cells. Success cells take whatever is left of the row.
    const int failures = static_cast<int>(difficultyLevel * static_cast<float>(failure.Max - failure.Min) +
                                          static_cast<float>(failure.Min));
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i]->SetupCell(i < neutrals              ? neutralCellAssembler
                            : i < neutrals + failures ? failure
                                                      : succecfullCellAssembler);
    }
    Shuffle(cells);
    // The order on screen has to follow the shuffled list, or the marker would jump about instead
    // of stepping to a neighbour.
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->object->SetSiblingIndex(i);
}

void ScalerMinigame::Shuffle(std::vector<Ref<Cell>>& array) {
    // Works from the back: each round swaps a randomly picked cell into place n - 1, which later
    // rounds leave alone.
    for (int n = static_cast<int>(array.size()); n > 1; --n)
        std::swap(array[random_.Int(0, n)], array[n - 1]);
}

void ScalerMinigame::StartHandleMoving() {
    stepping_.Stop();
    isInteractible_ = true;
    isPause_ = false;
    // The period is drawn once, so the marker keeps one speed for the whole turn and may have
    // another in the next.
    stepping_ = StartRoutine(Step(Random().Between(minStepFrequency, maxStepFrequency)));
}

Routine ScalerMinigame::Step(float period) {
    // With five cells the steps go 0, 1, 2, 3, 4, 3, 2, 1, 0, 1. The row needs at least two cells:
    // with one, the second step would be 1 and cells.at() would throw.
    for (int step = 0, direction = 1;;) {
        co_await Until([this] { return !isPause_; });
        ScaleHandle(step);
        nextStepAt_ = Time::Now() + period;
        co_await Seconds(period);
        // A pause that came during the wait holds the step back, so once it is lifted the same
        // cell is marked again for a full period.
        if (isPause_) continue;
        ZEB::AudioController::PlaySound(Random().Pick(cursorStepSounds));
        step += direction;
        if (step <= 0 || step >= std::ssize(cells) - 1) direction = -direction;
    }
}

void ScalerMinigame::ScaleHandle(int step) {
    Log::Info("VALUE: {}", step);
    const Ref<Cell> previous = curCell_;
    MarkCell(cells.at(step));
    // Listeners run inside the step, after curCell_ has changed. `previous` is null only when the
    // marker has not stood on a cell before.
    OnCellChange(previous, curCell_);
}

void ScalerMinigame::MarkCell(Ref<Cell> cell) {
    if (curCell_) curCell_->MarkSetActive(false);
    curCell_ = cell;
    curCell_->MarkSetActive(true);
}

void ScalerMinigame::ClickHandle() {
    // One tap counts in a turn: the flag falls here and comes back in StartHandleMoving, so taps
    // during the delays do nothing.
    if (!std::exchange(isInteractible_, false)) return;
    if (curCell_->CellType() == CellsEnum::failure) AddFailurePoint();
    if (curCell_->CellType() == CellsEnum::succesfull) AddSuccesfullPoint();
    curCell_->PlayClickSound();
    // Holds the marker on the tapped cell until StartHandleMoving lifts the pause or the game is
    // broken off.
    SetMovingPause(true);
    StartDelay(kTurnDelay, {this, &ScalerMinigame::EndTurn});
}

void ScalerMinigame::EndTurn() {
    if (const std::optional<bool> won = CheckCompletion()) return *won ? SuccesfullHandle() : FailureHandle();
    OnClick();
    GenerateCells();
    StartHandleMoving();
}

std::optional<bool> ScalerMinigame::CheckCompletion() const {
    // With 3 points to reach, 2 against 2 plays on, and 3 failures against 2 successes is a loss.
    // A tap adds to one side at most, so the two cannot get there together.
    if (std::max(failurePoints_, succesfullPoints_) < scoreToComplete) return std::nullopt;
    return failurePoints_ < scoreToComplete;
}

void ScalerMinigame::ClearScore() {
    failurePoints_ = succesfullPoints_ = 0;
    for (const Ref<ScorePoint>& point : failureScore) point->Hide();
    for (const Ref<ScorePoint>& point : succesfullScore) point->Hide();
}

void ScalerMinigame::SuccesfullHandle() {
    // The caller hears of the win with the game still up, and the game goes after; a loss goes the other way.
    completeWindow->Open({this, [this] {
                              CompleteMinigame(true);
                              BreakMinigame();
                          }});
}

void ScalerMinigame::FailureHandle() {
    // The rewarded choice turns the loss into a win by the usual path, complete window included. A
    // restart clears the score but keeps the launch callbacks.
    tryAgainWindow->Open({this, &ScalerMinigame::SuccesfullHandle}, {this, &ScalerMinigame::StartMinigame},
                         {this, &ScalerMinigame::CloseButtonPressHandle});
}

void ScalerMinigame::CloseButtonPressHandle() {
    BreakMinigame();
    CompleteMinigame(false);
}

void ScalerMinigame::StartDelay(float delay, Action action) {
    BreakDelay();
    delay_ = CallAfter(delay, std::move(action));
}

void ScalerMinigameTutorial::InitTutorial() {
    BreakTutorial();
    if (!Prefs::Has(TUTORIAL_PREFS_KEY)) StartTutorial();
}

void ScalerMinigameTutorial::BreakTutorial() {
    StopRoutines();
    minigame->OnCellChange -= {this, &ScalerMinigameTutorial::CellChangeHandle};
    minigame->OnClick -= {this, &ScalerMinigameTutorial::CompleteCellHint};
    SnapPanel(tutorialPanel, false);
    ShowCellHint(false);
    scoreHint->SetActive(false);
    clickListener->object->SetActive(false);
}

void ScalerMinigameTutorial::StartTutorial() {
    // The panel catches taps even before HintCell makes it visible, so nothing is scored until the
    // marker has reached a success cell.
    tutorialPanel->blocksPointer = true;
    minigame->OnCellChange += {this, &ScalerMinigameTutorial::CellChangeHandle};
}

void ScalerMinigameTutorial::CellChangeHandle(Ref<Cell> prevCell, Ref<Cell> curCell) {
    if (!prevCell || curCell->CellType() != CellsEnum::succesfull) return;
    minigame->OnCellChange -= {this, &ScalerMinigameTutorial::CellChangeHandle};
    HintCell(curCell);
}

void ScalerMinigameTutorial::HintCell(Ref<Cell> cell) {
    tutorialPanel->alpha = 1;
    tutorialPanel->blocksPointer = false;
    minigame->OnClick += {this, &ScalerMinigameTutorial::CompleteCellHint};
    // The marker now waits with no time limit, yet the tap still counts, since isInteractible_
    // stays true. That tap leads through EndTurn to OnClick, and so to CompleteCellHint.
    minigame->SetMovingPause(true);
    hintCell_ = cell;
    cellHint->SetParent(cell->object, Placement::KeepLocal);
    ShowCellHint(true);
}

void ScalerMinigameTutorial::ShowCellHint(bool shown) {
    finger->SetActive(shown);
    cellHint->SetActive(shown);
    if (hintCell_) hintCell_->SetHint(shown);
}

void ScalerMinigameTutorial::CompleteCellHint() {
    minigame->OnClick -= {this, &ScalerMinigameTutorial::CompleteCellHint};
    ShowCellHint(false);
    HintScore();
}

void ScalerMinigameTutorial::HintScore() {
    SnapPanel(tutorialPanel, true);
    scoreHint->SetActive(true);
    clickListener->object->SetActive(true);
    clickListener->clicked += {this, &ScalerMinigameTutorial::CompleteScoreTutorial};
}

void ScalerMinigameTutorial::CompleteScoreTutorial() {
    // Saved only at this point, so a tutorial that was cut short starts again at the next launch.
    Prefs::SetInt(TUTORIAL_PREFS_KEY, 1);
    // BreakTutorial stops this component's routines, so the grace routine has to be started after
    // it.
    BreakTutorial();
    StartRoutine(DelayIntarection());
}

// So that a double tap does not score.
Routine ScalerMinigameTutorial::DelayIntarection() {
    tutorialPanel->blocksPointer = true;
    co_await Seconds(kTutorialGrace);
    tutorialPanel->blocksPointer = false;
}
