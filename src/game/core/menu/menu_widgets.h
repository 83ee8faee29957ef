#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// Fills the image on its object over and over.
class CircleSlider final : public Component {
public:
    bool b = true;      // running
    float speed = 0.5f; // rounds a second
    Ref<Label> progress;

private:
    void OnFrame() override;

    float time_ = 0;
};

// Runs the slider on its object to its end, once.
class SliderRunTo1 final : public Component {
public:
    bool b = true; // running
    float speed = 0.5f;

private:
    void OnFrame() override;

    float time_ = 0;
};

// Shows a share as a percentage in the label on its object.
class SliderValuePass final : public Component {
public:
    void UpdateProgress(float content) {
        object->Get<Label>()->SetText(fmt::format("{}%", RoundToInt(content * 100)));
    }
};

// Spins its object about its forward.
class JustRotate final : public Component {
public:
    bool canRotate = true;
    float speed = 10; // degrees a second

private:
    void OnFrame() override {
        if (canRotate)
            object->SetLocalRotation(object->LocalRotation() * AngleAxis(speed * Time::Delta(), kForward));
    }
};

// Gives the icons and texts in the button on its object the colour of the button's state.
class PressedBtn final : public Component, public PressListener, public HoverListener {
    void OnPress(const Pointer&) override { Show(&Control::Tints::pressed); }
    void OnRelease(const Pointer&) override { Show(&Control::Tints::highlighted); }
    void OnEnter(const Pointer&) override { Show(&Control::Tints::highlighted); }
    void OnExit(const Pointer&) override { Show(&Control::Tints::normal); }
    void Show(Color Control::Tints::* state);
};
