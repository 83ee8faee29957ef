/*
 * Opens and closes a panel by scaling it between 0 and 1, at once or with a tween. ShowPannel
 * records the wanted state and stops the running tween before it picks one of the two. On the way
 * in, the panel joins the stack of views and is activated first; on a tweened way out, it shrinks
 * first and DeactivateView comes last. The stack can call back through OnVisibilityChanged while
 * CreateLink is still running.
 */
#include "framework/core/ui/dialogue_panel.h"

#include "framework/core/scheduling/do_smooth_instruction.h"

namespace ZEB {

void DialoguePanel::OnDisable() {
    if (blockerHandler_) blockerHandler_->click -= {this, &DialoguePanel::BlockerClick};
    DestroyLink();
}

void DialoguePanel::BlockerClick(const Pointer&) {
    if (timeAllowBlocker_ < Time::Unscaled()) OnBlockerClick();
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible_ = param;
    // Taps on the blocker count only once the animation and one more frame are over: asked at 10
    // s, with 0.2 s and a 0.02 s frame, after 10.22 s.
    timeAllowBlocker_ = Time::Unscaled() + anim_duration + Time::UnscaledDelta();
    // A closing tween left running would end in DeactivateView and switch off a panel opened
    // since.
    showRoutine_.Stop();
    if (!use_tween || !object->Active()) return NoTweenAction(param);
    if (!param) return TweenAnimation(false, {this, &DialoguePanel::DeactivateView});

    CreateLink();
    if (!pannelVisible_) return; // A higher view closed it as it entered the stack.
    ActivatePanelObjects(true);
    TweenAnimation(true, {});
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
    // Starts at the present scale, so a reversal halfway does not jump.
    showRoutine_ = StartRoutine(DoSmoothInstruction(pannel->LocalScale(), Vec3(show ? 1 : 0), anim_duration,
                                                    {pannel, &Object::SetLocalScale})
                                    .SetUnscaleTime(true)
                                    .OnComplete(std::move(complete))
                                    .Run());
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->SetLocalScale(Vec3(show ? 1 : 0));
    if (show) ActivateView();
    else DeactivateView();
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged(param);
}

void DialoguePanel::ActivateView() {
    CreateLink();
    ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view) ActivatePanelObjects(visible);
    else if (!visible) ShowPannel(false, true);
}

} // namespace ZEB
