#pragma once

#include "framework/core/ui/click_widgets.h"
#include "framework/core/ui/ordered_views_manager.h"

namespace ZEB {

// A panel that grows and shrinks over a blocker, also while the game is paused. It starts closed, and a tap
// on the blocker closes it.
class DialoguePanel : public Component, public IOrderedView {
public:
    Ref<Object> pannel, blocker;
    float anim_duration = 0.2f;           // seconds
    bool contains_external_links = false; // It stands in the stack of views while it is open.
    bool disable_on_overlap_view = true; // A view that covers it closes it, instead of hiding it for a while.
    int order_of_view = OrderedViewsManager::kOnTop;
    Event<bool> OnVisibleChanged;

    // As last asked for.
    bool isVisible() const { return pannelVisible_; }
    virtual void ShowPannel(bool param, bool use_tween);
    void TogglePannel() { ShowPannel(!pannelVisible_, true); }
    void OpenSettingsPannel() { TogglePannel(); }

    void ActivateView();
    void DeactivateView();
    void CreateLink();
    void DestroyLink();
    void OnVisibilityChanged(bool visible) override;

    void OnInit() override { blockerHandler_ = blocker->GetOrAdd<PointerClickHandler>(); }
    void OnStart() override { ShowPannel(false, false); }
    void OnEnable() override { blockerHandler_->click += {this, &DialoguePanel::BlockerClick}; }
    void OnDisable() override;

protected:
    virtual void OnBlockerClick() { ShowPannel(false, true); }
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    void BlockerClick(const Pointer& data);

    Ref<PointerClickHandler> blockerHandler_;
    RoutineHandle showRoutine_;
    float timeAllowBlocker_ = 0;
    bool pannelVisible_ = false;
};

class SettingsPanel final : public DialoguePanel {
public:
    Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

} // namespace ZEB
