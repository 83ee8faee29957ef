#pragma once

#include "engine/ui/pointer.h"
#include "game/player/hand_tools.h"
#include "kits/paint/color_picker.h"

// On the spray panel's button: the can sprays for as long as that is held, in the picker's colour.
class SprayController final : public Component, public PressListener {
public:
    Ref<SprayCan> spray;
    Ref<ColorPicker> colorPicker;

    void StartSpraying() { spray->Spraying(); }
    void StopSpray() { spray->StopSpray(); }
    void UpdateColor() { spray->ChangeColor(colorPicker->CurrentColor()); }

private:
    void OnStart() override {
        if (colorPicker) colorPicker->changed += {this, [this](Color) { UpdateColor(); }};
    }
    void OnPress(const Pointer&) override { StartSpraying(); }
    void OnRelease(const Pointer&) override { StopSpray(); }
};
