#pragma once

#include "engine/core/random.h"
#include "game/workshop/minigames/minigames_manager.h"
#include "game/workshop/minigames/scaler_widgets.h"

class ScalerMinigame;

// Shows a new player what to tap: it holds the marker on a success cell, and then points at the score.
class ScalerMinigameTutorial final : public Component {
public:
    static constexpr std::string_view TUTORIAL_PREFS_KEY = "SCALER_TUTOR";

    Ref<ScalerMinigame> minigame;
    Ref<CanvasGroup> tutorialPanel;
    Ref<Object> scoreHint, cellHint, finger;
    Ref<Button> clickListener;

    // At every launch; it starts unless it has been seen through.
    void InitTutorial();
    void StartTutorial();
    void BreakTutorial();
    void CellChangeHandle(Ref<Cell> prevCell, Ref<Cell> curCell);
    void HintCell(Ref<Cell> cell);
    void CompleteCellHint();
    void HintScore();
    void CompleteScoreTutorial();

private:
    Routine DelayIntarection();
    void ShowCellHint(bool shown);

    Ref<Cell> hintCell_;
};

// The timing game: a marker steps to and fro along a row of cells, and each tap scores the cell under it.
class ScalerMinigame final : public MinigameBase {
public:
    float difficultyLevel = 0; // where the number of failure cells lies in its range, from 0 to 1
    int scoreToComplete = 3;
    float minStepFrequency = 0.2f, maxStepFrequency = 0.3f; // seconds a step
    CellAssembler neutralCellAssembler, failureCellAssembler, succecfullCellAssembler;
    std::vector<AudioClipPtr> cursorStepSounds;

    Ref<CanvasGroup> panel;
    Ref<Button> clickZone, closeButton;
    std::vector<Ref<Cell>> cells; // from left to right
    std::vector<Ref<ScorePoint>> failureScore, succesfullScore;
    Ref<TryAgainWindow> tryAgainWindow;
    Ref<CompleteWindow> completeWindow;
    Ref<ScalerMinigameTutorial> minigameTutorial;

    Event<> OnClick; // after a tap that does not end the game
    Event<Ref<Cell>, Ref<Cell>> OnCellChange;

    MinigamesEnum Minigame() const override { return MinigamesEnum::Scaler; }
    void Init() override;
    void BreakMinigame() override;

    bool Interactible() const { return isInteractible_; }
    Ref<Cell> CurrentCell() const { return curCell_; }
    // Until the marker moves on, in seconds of scaled time.
    float TimeToNextStep() const { return nextStepAt_ - Time::Now(); }
    // Nothing while the game goes on; else whether it is won.
    std::optional<bool> CheckCompletion() const;

    void StartMinigame();
    void GenerateCells();
    void StartHandleMoving();
    void SetMovingPause(bool isPause) { isPause_ = isPause; }
    void ScaleHandle(int step);
    void ClickHandle();
    void AddFailurePoint() { failureScore.at(failurePoints_++)->Show(); }
    void AddSuccesfullPoint() { succesfullScore.at(succesfullPoints_++)->Show(); }
    void ClearScore();
    void SuccesfullHandle();
    void FailureHandle();
    void CloseButtonPressHandle();

    // In the place of any delay that is running.
    void StartDelay(float delay, Action action);
    void BreakDelay() { delay_.Stop(); }
    void Shuffle(std::vector<Ref<Cell>>& array);

private:
    void LaunchMinigameInternal() override;
    Routine Step(float period);
    void MarkCell(Ref<Cell> cell);
    void EndTurn();

    RandomGenerator random_;
    Ref<Cell> curCell_;
    RoutineHandle stepping_, delay_;
    int failurePoints_ = 0, succesfullPoints_ = 0;
    bool isInteractible_ = false, isPause_ = false;
    float nextStepAt_ = 0;
};
