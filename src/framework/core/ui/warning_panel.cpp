/*
 * Builds a dialog from its template and lets the caller set it up through chained calls, each of
 * which skips a part that the template lacks. Every Show makes a dialog of its own, and agent()
 * points at the one that Hide would close. Closing goes through HideMessage, which runs once,
 * plays the animation and leaves the rest to DestroySelf. In between, the stack of views may hide
 * the dialog and bring it back through OnVisibilityChanged.
 */
#include "framework/core/ui/warning_panel.h"

#include "engine/animation/animator.h"
#include "framework/core/host/catched_exception.h"
#include "framework/core/scheduling/delayed_call_handler.h"
#include "framework/core/scheduling/do_smooth_instruction.h"

namespace ZEB {
namespace {

// The dialog is destroyed this long after its Hide trigger, so an animation that takes longer is
// cut off.
constexpr float kHideAnimationLength = 0.5f; // seconds
constexpr float kBlinkLength = 1, kBlinkAlpha = 0.25f;

void ShowText(Ref<Label> label, std::string_view text) {
    if (!label) return;
    label->object->SetActive(true);
    label->SetText(text);
}

} // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Emptied so that a dialog still on screen is not taken over for the new message.
    agent() = nullptr;
    if (!CheckUIAgent(prefab_path, !layer_above_fade)) return *ServiceContainer::AddComponent<WarningPanel>();
    WarningPanel& dialog = *Instance();
    // A dialog above the fade stays out of the stack, whatever isOrderedView says.
    if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(dialog, OrderedViewsManager::kOnTop);
    dialog.Trigger("Show");
    return dialog;
}

WarningPanel& WarningPanel::Show(std::string_view message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

void WarningPanel::Hide() {
    if (IsShown()) Instance()->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(std::string_view message) {
    ShowText(tigle_text, message);
    return *this;
}

WarningPanel& WarningPanel::SetMessage(std::string_view message) {
    ShowText(warning_text, message);
    return *this;
}

WarningPanel& WarningPanel::SetImage(SpritePtr sprite, bool isBlinking) {
    if (!image) return *this;
    image->object->SetActive(true);
    image->sprite = std::move(sprite);
    image->object->GetOrAdd<PointerClickHandler>()->OnClick({this, &WarningPanel::OnImageClick});
    if (isBlinking) {
        const float alpha = image->color.a;
        const auto show = [picture = image](float value) { picture->color.a = value; };
        // An opaque picture blinks down to 0.25; any other starts at its own alpha and goes up to
        // 1.
        StartRoutine(DoSmoothInstruction(alpha, alpha == 1 ? kBlinkAlpha : 1, kBlinkLength, show)
                         .SetUnscaleTime(true)
                         .SetLoop(-1, true)
                         .Run());
    }
    return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string_view toggle_message, Callback<void(bool)> on_toggle,
                                      bool def_value) {
    if (!toggle) return *this;
    toggle->object->SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return *this;
    toggle_text->SetText(toggle_message);
    // Earlier handlers go first and the new one comes after SetOn, so none of them hears the
    // default being set.
    toggle->changed.Clear();
    toggle->SetOn(def_value);
    toggle->changed += std::move(on_toggle);
    return *this;
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
    if (!accept_button) return *this;
    accept_button->object->SetActive(true);
    // Unlike the others, each call only adds: closing stays where an earlier call put it.
    accept_button->clicked += std::move(on_accept);
    // Handlers run in the order they were added: after one call with a closing and one without,
    // the second action runs once closing has begun.
    if (close_on_accept)
        accept_button->clicked += {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
    return *this;
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
    if (!cancel_button) return *this;
    cancel_button->object->SetActive(true);
    AddActions(cancel_button->clicked, std::move(on_cancel), cloase_on_cancel);
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
    // The last call decides whether a click on the fade closes the dialog, so an earlier closing
    // is taken out even when this call wants none.
    clickOnFade_ -= {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
    AddActions(clickOnFade_, std::move(on_fade_click), close_on_click);
    return *this;
}

// Closing comes after all other actions.
void WarningPanel::AddActions(Event<>& event, Action action, bool thenClose) {
    // Taking the closing out and adding it again moves it to the end and keeps it single: a, close
    // with b added becomes a, b, close.
    const Action close{this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
    event += std::move(action);
    if (!thenClose) return;
    event -= close;
    event += close;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // Without an indicator the flag stays false, which lets StopEndlessProgress rely on there
    // being one.
    if (!process_indicator || std::exchange(endlessProcessEnabled_, true)) return *this;
    process_indicator->object->SetActive(true);
    if (with_rotation) process_indicator->object->Add<EndlessRotation>();
    // For a hidden dialog, OnVisibilityChanged starts the routine when it comes back.
    if (object->Active()) StartRoutine(EndlessIndicatorAction());
    return *this;
}

// Fills and empties in turn, changing its direction at each end.
Routine WarningPanel::EndlessIndicatorAction() const {
    while (true) {
        const float time = Time::Unscaled();
        // At 0.3 s the amount is 0.3; at 1.3 s it is 0.7 and the image is mirrored, as the second
        // half of each 2 s turns it round.
        process_indicator->SetFillAmount(PingPong(time, 1));
        process_indicator->object->SetLocalScale({Repeat(time, 2) < 1 ? 1 : -1, 1, 1});
        co_await NextFrame();
    }
}

void WarningPanel::StopEndlessProgress() {
    if (!std::exchange(endlessProcessEnabled_, false)) return;
    if (const auto rotation = process_indicator->object->Get<EndlessRotation>()) rotation->Destroy();
    process_indicator->object->SetLocalScale(Vec3(1));
    StopRoutines();
}

void WarningPanel::SetProgress(float percent) {
    Utils::Attempt("Warning Panel progress", [&] {
        // The endless routine would overwrite the amount in the next frame.
        StopEndlessProgress();
        process_indicator->object->SetActive(true);
        process_indicator->SetFillAmount(percent);
    });
}

void WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return;
    StopEndlessProgress();
    process_indicator->object->SetActive(false);
}

// Without a toggle it returns false and leaves the value untouched.
bool WarningPanel::TryGetToggleValue(bool& value) const {
    if (toggle) value = toggle->IsOn();
    return bool(toggle);
}

void WarningPanel::HideMessage() {
    // A button, a click on the fade and the timer may all ask for closing; only the first request
    // counts.
    if (std::exchange(disposed_, true)) return;
    // A newer dialog may be the agent by now, and it has to stay so.
    if (IsAgent()) agent() = nullptr;
    // Only the component goes here, since its object is the service container.
    if (IsEmptyPrefab()) return Destroy();
    Trigger("Hide");
    DelayedCallHandler::Invoke({this, &WarningPanel::DestroySelf}, kHideAnimationLength, true, true);
}

// Closes nothing yet: OnFrame counts the delay down in unscaled time.
WarningPanel& WarningPanel::HideMessage(float delay) {
    closeDelay_ = delay;
    return *this;
}

void WarningPanel::DestroySelf() {
    // The views beneath return only now, after the animation. Leaving the stack before being
    // destroyed also avoids the warning about lost views.
    OrderedViewsManager::RemoveView(this);
    object->Destroy();
}

void WarningPanel::OnFrame() {
    if (closeDelay_ <= kNoTimedClose) return;
    // Checked before the subtraction, so closing comes in the frame after the delay has run below
    // 0.
    if (closeDelay_ < 0) HideMessage();
    closeDelay_ -= Time::UnscaledDelta();
}

void WarningPanel::OnVisibilityChanged(bool param) {
    const bool wasActive = object->ActiveSelf();
    object->SetActive(param);
    if (!param || disposed_) return;
    // When a dialog above this one leaves the stack, this one is shown again and becomes the one
    // that Hide closes. One that is already closing does not get this far.
    agent() = this;
    // The first notice reaches a dialog that is already active, and Show pulls the trigger for it.
    if (wasActive) return;
    Trigger("Show");
    if (endlessProcessEnabled_) StartRoutine(EndlessIndicatorAction());
}

void WarningPanel::Trigger(std::string_view name) const {
    if (animator) animator->SetTrigger(name);
}

} // namespace ZEB
