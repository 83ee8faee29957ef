/*
 * Moves a panel between its hidden place at zero and a shown place that depends on its size, and
 * turns an arrow along with it. Init sets the resting state and collects the toggles; ShowMenu
 * then flips the state and starts both motions from the current position and angle.
 */
#include "framework/services/localization/sliding_panel.h"

#include "engine/ui/canvas.h"
#include "framework/core/scheduling/do_smooth_instruction.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/languages.h"

namespace ZEB::Localization {

void SlidingPanel::OnInit() {
    Slider_ = object->GetOrAdd<UiRect>();
    if (!scroller) scroller = object->GetInChildren<ScrollView>();
}

void SlidingPanel::Init() {
    // Without a scroller the list of toggles stays empty, so ScrollToLanguage finds nothing and
    // ScrollToActive is not queued.
    if (scroller) children_ = scroller->content->object->GetAllInChildren<LangToggle>();
    else Utility::kLocalizationLog.Warning("SlidingPanel have no ScrollRect in childrens");
    Turn(0);
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden) Slider_->position = {};
}

void SlidingPanel::ShowMenu() {
    // Ends a motion still under way, which would otherwise go on writing the position and angle
    // against the new one.
    StopRoutines();
    sliderShown = !sliderShown;
    if (sliderShown) ScrollToLanguage();
    isMoving = true;

    const auto start = [this](DoSmoothInstruction motion) {
        StartRoutine(motion.OnComplete({this, &SlidingPanel::OnStopMove}).Run());
    };
    if (Rotator) start({angle_, sliderShown ? 180.f : 0, sliderDeuration, {this, &SlidingPanel::Turn}});
    object->GetInParents<Canvas>()->Arrange(); // for its size
    // With a size of 300 by 200 and a direction of (1, 0), the shown place is (300, 0).
    const Vec3 from(Slider_->position, 0), to(GetSlidingTarget(sliderShown, Slider_->Local()), 0);
    start({from, to, sliderDeuration, {this, [this](Vec3 at) { Slider_->position = at; }}});
}

void SlidingPanel::ScrollToLanguage() {
    const auto current = std::ranges::find(children_, Languages::GetLanguage(),
                                           [](Ref<LangToggle> child) { return child->lang; });
    if (current == children_.end()) return;
    const float pos = GetScrollPos(static_cast<int>(current - children_.begin()));
    NextFrameCall::Add({this, [this, pos] { ScrollToActive(pos); }});
}

float SlidingPanel::GetScrollPos(int active_item) const {
    // The third of five toggles gives 2 / 4 = 0.5. A single toggle would divide by zero, so it
    // gets 1.
    return children_.size() < 2 ? 1
                                : static_cast<float>(active_item) / static_cast<float>(children_.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) { scroller->SetOffset(pos * scroller->Range()); }

void SlidingPanel::Turn(float degrees) {
    // Kept so that a reversed motion starts at the angle reached, say from 90 back to 0.
    angle_ = degrees;
    if (Rotator) Rotator->SetLocalRotation(Euler(0, 0, degrees));
}

} // namespace ZEB::Localization
