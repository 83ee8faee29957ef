#pragma once

#include "engine/animation/animation_clip.h"

inline constexpr float kHipHeight = 0.9f;

// The movements that all figures share: "Idle", "LookAround", "Wave", "Walk", "Hold", "Carry", "Work",
// "PickUp", "PutDown", "Sit" and "Sleep". At their own pace, the two that walk cover a metre a second.
const std::vector<AnimationClipPtr>& FigureClips();
