#pragma once

#include "engine/ui/control.h"

namespace ZEB {

// The base of a component that does something when the button on its object is clicked.
class ButtonClickHandler : public Component {
public:
    bool center_pivot = true;

    void OnInit() override;

protected:
    virtual void OnButtonClick() = 0;

    Ref<Button> button;
};

// The base of a component that follows the toggle on its object.
class ToggleButton : public Component {
public:
    bool center_pivot = true;

    void SetToggle(bool param) { toggle->SetOn(param); }
    void OnInit() override;

protected:
    virtual void OnValueChanged(bool val) = 0;

    Ref<Toggle> toggle;
};

// The base of a component that takes clicks on any element, unless a control on its object is switched off.
class PointerClickBase : public Component, public ClickListener {
public:
    void OnClick(const Pointer& pointer) override {
        const Ref<Control> selectable = object->Get<Control>();
        if (!selectable || selectable->Interactable()) Click(pointer);
    }

protected:
    virtual void Click(const Pointer& eventData) = 0;
};

class PointerClickHandler final : public PointerClickBase {
public:
    Event<const Pointer&> click;

    using PointerClickBase::OnClick;
    PointerClickHandler& OnClick(Callback<void(const Pointer&)> action) {
        click += std::move(action);
        return *this;
    }

private:
    void Click(const Pointer& eventData) override { click(eventData); }
};

// Reports that an overlay which blocks the screen has come, gone or been tapped.
class CanvasBlocker final : public Component, public ClickListener {
public:
    static Event<bool>& OnCanvasLocked() { return Global<Events>().locked; }
    static Event<>& OnClick() { return Global<Events>().clicked; }

private:
    struct Events {
        Event<bool> locked;
        Event<> clicked;
    };

    void OnEnable() override { OnCanvasLocked()(true); }
    void OnDisable() override { OnCanvasLocked()(false); }
    void OnClick(const Pointer&) override { OnClick()(); }
};

// Updates come through the store, so this button hides itself.
class UpdateAppButton final : public Component {
    void OnInit() override { object->SetActive(false); }
};

// Spins its object by a fixed angle in every frame, whatever the time does.
class EndlessRotation final : public Component {
public:
    Vec3 speed{0, 0, 1}; // degrees a frame

private:
    void OnFrame() override { object->SetLocalRotation(object->LocalRotation() * Euler(speed)); }
};

} // namespace ZEB
