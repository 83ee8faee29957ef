#pragma once

#include "engine/ui/pointer.h"
#include "game/player/hand_tools.h"

// On the spray panel's button: the can sprays for as long as that is held.
class SprayController final : public Component, public PressListener {
public:
    Ref<SprayCan> spray;

    void StartSpraying() { spray->Spraying(); }
    void StopSpray() { spray->StopSpray(); }

private:
    void OnPress(const Pointer&) override { StartSpraying(); }
    void OnRelease(const Pointer&) override { StopSpray(); }
};
