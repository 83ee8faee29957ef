#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

class Animator;

enum class CellsEnum { succesfull, failure, neutral };

// One kind of cell, and how many of it are dealt.
struct CellAssembler {
    CellsEnum CellType = CellsEnum::neutral;
    int Min = 0, Max = 0;
    SpritePtr CellSprite;
    AudioClipPtr ClickSound;
};

// A cell of the timing game's row.
class Cell final : public Component {
public:
    static constexpr std::string_view MARK_HINT_BOOL_NAME = "Hint";

    Ref<Image> image;
    Ref<Object> mark;
    Ref<Animator> markAnimator;

    CellsEnum CellType() const { return type_; }
    void SetupCell(const CellAssembler& assembler);
    void MarkSetActive(bool isActive) { mark->SetActive(isActive); }
    void PlayClickSound();
    void SetHint(bool isActive);

private:
    CellsEnum type_ = CellsEnum::neutral;
    AudioClipPtr clickSound_;
};

// A ring that fills when a point is scored.
class ScorePoint final : public Component {
public:
    Ref<Object> scaler, enableRing, disableRing;

    void Show();
    void Hide() { Reset(false); }

private:
    void Reset(bool scored);
};

class CompleteWindow final : public Component {
public:
    Ref<CanvasGroup> panel;
    Ref<Button> closeButton;
    AudioClipPtr showSound;

    void Open(Action onClose);
    void Close();
    void ClosePressHandle();

private:
    Action onClose_;
};

// After a lost game: win it for an ad, start over, or give up. The last two appear a moment later.
class TryAgainWindow final : public Component {
public:
    Ref<CanvasGroup> panel;
    Ref<Button> rewardButton, restartButton, closeButton;
    AudioClipPtr showSound;

    void Open(Action onRewardComplete, Action onRestart, Action onClose);
    void Close();
    void RewardPressHandle();
    void RestartPressHandle();
    void ClosePressHandle() { Choose(onClose_); }
    void CommonPressHandle() { SetInteractable(false); }

private:
    void OnInit() override;
    Routine Reveal();
    void SetInteractable(bool interactable);
    void Choose(Action outcome);

    Action onRewardComplete_, onRestart_, onClose_;
    RoutineHandle reveal_;
};
