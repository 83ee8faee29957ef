#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/host/agent_object.h"
#include "framework/core/ui/click_widgets.h"
#include "framework/core/ui/ordered_views_manager.h"

class Animator;

namespace ZEB {

// A dialog that outlives scene changes. Its elements start hidden, and each setter shows its own. Several may
// be on screen; the static operations reach the one that came to the top last. Without its template, a
// placeholder stands in that shows nothing and calls nothing.
class WarningPanel final : public AgentObject<WarningPanel>, public IOrderedView, public ClickListener {
public:
    static constexpr std::string_view prefab_path = "WarningPanel";

    Ref<Animator> animator; // gets the triggers "Show" and "Hide"
    Ref<Object> panel;
    Ref<Label> tigle_text, warning_text, toggle_text;
    Ref<Toggle> toggle;
    Ref<Image> image, process_indicator;
    Ref<Button> accept_button, cancel_button;

    // Only a dialog below the fade can stand in the stack of views.
    static WarningPanel& Show(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& Show(std::string_view message, bool layer_above_fade, bool isOrderedView);
    static bool IsShown() { return bool(Instance()); }
    static void Hide();

    // Presets (warning_presets.cpp)
    static WarningPanel& ShowUpdateApplication();
    // Gives way to a dialog that is there already.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& ShowPleaseWait(bool layer_above_fade, bool isOrderedView);
    static WarningPanel& ShowNoConnection(bool layer_above_fade, bool isOrderedView);

    WarningPanel& SetTitle(std::string_view message);
    WarningPanel& SetMessage(std::string_view message);
    // A tap on the picture accepts.
    WarningPanel& SetImage(SpritePtr sprite, bool isBlinking);
    // An empty message hides the toggle.
    WarningPanel& SetToggle(std::string_view toggle_message, Callback<void(bool)> on_toggle, bool def_value);
    WarningPanel& OnAccept(Action on_accept, bool close_on_accept);
    WarningPanel& OnCancel(Action on_cancel, bool cloase_on_cancel);
    // A tap beside the dialog.
    WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);
    WarningPanel& SetEndlessProgress(bool with_rotation);

    void SetProgress(float percent);
    void HideProgressIndicator();
    bool TryGetToggleValue(bool& value) const;

    void HideMessage();
    // In unscaled seconds; -10 or less is never.
    WarningPanel& HideMessage(float delay);

    void OnVisibilityChanged(bool param) override;

private:
    static constexpr float kNoTimedClose = -10;

    bool IsEmptyPrefab() const { return !panel; }
    void OnFrame() override;
    void OnClick(const Pointer&) override { clickOnFade_(); }
    void OnImageClick(const Pointer&) { accept_button->clicked(); }
    void OnAcceptUpdate();
    void AddActions(Event<>& event, Action action, bool thenClose);
    void Trigger(std::string_view name) const;
    void StopEndlessProgress();
    Routine EndlessIndicatorAction() const;
    void DestroySelf();

    Event<> clickOnFade_;
    float closeDelay_ = 2 * kNoTimedClose;
    bool endlessProcessEnabled_ = false;
    bool disposed_ = false;
};

} // namespace ZEB
