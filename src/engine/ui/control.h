#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

// An element that the player works. It shows by a tint that it is pressed or switched off.
class Control : public UiElement, public PressListener {
public:
    struct Tints {
        Color normal = kWhite, highlighted = kWhite, pressed{0.72f, 0.72f, 0.72f},
              disabled{0.6f, 0.6f, 0.6f, 0.55f};
    };

    Ref<Graphic> face; // by default, the graphic on its own object
    Tints tints;

    // Its own switch, and those of the canvas groups above it.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool Pressed() const { return fingers_ > 0; }

    void OnInit() override;
    void OnDisable() override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    void ShowState();

    int fingers_ = 0;
    bool interactable_ = true;
};

class Button final : public Control, public ClickListener {
public:
    Event<> clicked;
    // A way back out of the screen it is on: the back key presses it (see PlayCover).
    bool goesBack = false;

    // As a tap does: heard, and only while it is interactable.
    void Click();

    // Raised before every button's own event: the place for a click sound.
    static Event<Button&>& AnyClicked() { return Global<Event<Button&>>(); }

private:
    void OnClick(const Pointer& pointer) override;
};

class Toggle;

// Of the toggles that name it, one is on at a time.
class ToggleGroup final : public Component {
private:
    friend class Toggle;
    Ref<Toggle> on_;
};

class Toggle final : public Control, public ClickListener {
public:
    Ref<Object> checkMark; // shown while it is on
    Ref<ToggleGroup> group;
    Event<bool> changed;

    bool IsOn() const { return on_; }
    // Raises `changed` if it is a change.
    void SetOn(bool on);

private:
    void OnInit() override;
    void OnClick(const Pointer& pointer) override;

    bool on_ = false;
};

// A value along the width of its rectangle.
class Slider final : public Control, public DragListener {
public:
    float minimum = 0, maximum = 1;
    bool wholeNumbers = false;
    Ref<UiRect> fill, handle; // their anchors follow the value
    Event<float> changed;

    float Value() const { return value_; }
    // Clamps it, and raises `changed` if it is a change.
    void SetValue(float value);
    // Where on the screen a finger sets that value.
    Vec2 ScreenPointOf(float value) const;

private:
    void ArrangeChildren() override;
    void OnPress(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    float value_ = 0;
};
