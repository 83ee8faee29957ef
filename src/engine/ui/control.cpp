/*
 * Turns presses, taps and drags into the state of controls and tells listeners about it. A press
 * adds to a count of fingers that tints the face, and a release or a disable takes it back. A tap
 * ends in Click() or SetOn(), a drag in SetValue(), and the latter two raise their event only when
 * the value really changes.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

bool Control::Interactable() const {
    // Starts at the control's own object, so a group beside it counts as well.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        if (const auto group = above->Get<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    }
    return interactable_;
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

void Control::OnInit() {
    UiElement::OnInit();
    if (!face) face = object->Get<Graphic>();
    ShowState();
}

void Control::OnDisable() {
    fingers_ = 0;
    ShowState();
}

void Control::OnPress(const Pointer&) {
    if (Interactable()) ++fingers_;
    ShowState();
}

void Control::OnRelease(const Pointer&) {
    // A press while switched off was not counted, but its release still arrives, so the count
    // stops at zero.
    fingers_ = std::max(fingers_ - 1, 0);
    ShowState();
}

void Control::ShowState() {
    if (face) face->tint = !interactable_ ? tints.disabled : Pressed() ? tints.pressed : tints.normal;
}

void Button::OnClick(const Pointer&) { Click(); }

void Button::Click() {
    if (!Interactable()) return;
    AnyClicked()(*this);
    clicked();
}

void Toggle::OnInit() {
    Control::OnInit();
    if (checkMark) checkMark->SetActive(on_);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    if (checkMark) checkMark->SetActive(on);
    if (group && on) {
        // The group names this toggle before the earlier one is switched off, and that one reports
        // its change first.
        if (const Ref<Toggle> before = std::exchange(group->on_, this); before && before.Get() != this)
            before->SetOn(false);
    }
    changed(on);
}

void Toggle::OnClick(const Pointer&) {
    // In a group a tap only switches on, so tapping the one that is on changes nothing.
    if (Interactable()) SetOn(group || !on_);
}

void Slider::SetValue(float value) {
    value = Clamp(wholeNumbers ? Round(value) : value, minimum, maximum);
    if (std::exchange(value_, value) != value) changed(value);
}

Vec2 Slider::ScreenPointOf(float value) const {
    const Rect& track = Box().OnScreen();
    return {Lerp(track.min.x, track.max.x, InverseLerp(minimum, maximum, value)), track.Center().y};
}

void Slider::ArrangeChildren() {
    // From 0 to 10, a value of 4 puts the handle at 0.4 of the width.
    const float share = InverseLerp(minimum, maximum, value_);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPress(const Pointer& pointer) {
    Control::OnPress(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect& track = Box().Local();
    if (Interactable())
        SetValue(Lerp(minimum, maximum,
                      InverseLerp(track.min.x, track.max.x, Box().ScreenToLocal(pointer.position).x)));
}
