#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"

inline constexpr float kPanelFade = 0.35f, kDimmerFade = 0.5f; // seconds

// Opens or closes a panel. Whether it takes touches changes at once, and it fades in game time.
inline Tween FadePanel(Ref<CanvasGroup> panel, bool open, float seconds = kPanelFade) {
    panel->interactable = panel->blocksPointer = open;
    Tweens::KillAll(panel);
    return Tweens::Field(panel, &CanvasGroup::alpha, open ? 1.f : 0.f, seconds);
}

inline void SnapPanel(Ref<CanvasGroup> panel, bool open) {
    FadePanel(panel, open).Kill();
    panel->alpha = open ? 1 : 0;
}

inline constexpr float kConfirmationScale = 0.89394f, kConfirmationGrowth = 0.6f; // the second in seconds

// Shows a confirmation, growing from nothing to its size in game time.
inline Tween GrowPanel(Ref<Object> panel) {
    panel->SetActive(true);
    panel->SetLocalScale(Vec3(0));
    Tweens::KillAll(panel);
    return Tweens::Scale(panel, Vec3(kConfirmationScale), kConfirmationGrowth);
}
