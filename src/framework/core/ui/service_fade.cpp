/*
 * Covers the screen in two ways, by changing the alpha of a group or by filling an image, and
 * tells the receivers when it begins to get dark and when it is clear again. The static calls
 * check for the screen first; without one, EndWithoutScreen gives the notices and the callback
 * straight away. A plain fade keeps its handle and callback in job_ and jobCallback_, where
 * FinishJob can end it early, while a wipe carries its callback inside its routine. Both routines
 * finish through EndAt before they call back.
 */
#include "framework/core/ui/service_fade.h"

#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/scheduling/do_smooth_instruction.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB {
namespace {

// A target above the first counts as darkening; one below the second switches the screen object
// off at the end.
constexpr float kDark = 0.9f, kClearEnough = 0.01f;
// The most that the fill may change in one frame, so a full wipe takes about 50 frames or more,
// however short its duration.
constexpr float kLongestWipeStep = 0.02f;

// Transparent black, or as near to it as a colour worked out in floats comes: it asks for the fade's own
// colour.
bool IsClear(Color color) {
    constexpr float kNearlyNothing = 9.9999994e-11f; // of the squared length of the four components
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < kNearlyNothing;
}

} // namespace

void ServiceFade::OnInit() {
    AgentObject::OnInit();
    if (!IsAgent()) return;
    fadeGroup_ = object->Get<CanvasGroup>();
    background_ = object->Get<Graphic>();
    // Taken before any fade can recolour the graphic; FadeAction returns to it for a clear colour.
    defaultColor_ = background_->color;
    if (!object->Children().empty()) fillImage_ = object->Children().front()->Get<Image>();
    object->SetActive(false);
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                      Color background_color) {
    if (!CheckUIAgent(kTemplate, true)) return EndWithoutScreen(target_alpha, callback);
    return Instance()->FadeAction(target_alpha, duration, std::move(callback), background_color);
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Action callback,
                                                bool visible_loading_ui) {
    if (!CheckUIAgent(kTemplate, true)) return EndWithoutScreen(target, callback);
    return Instance()->FadeActionFillAmount(target, duration, std::move(callback), visible_loading_ui);
}

RoutineHandle ServiceFade::EndWithoutScreen(float target, const Action& callback) {
    // A target from 0.1 to 0.99 gives no notice, but the callback still runs, so a caller waiting
    // for it goes on.
    if (target > 0.99f) Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    else if (target < 0.1f) Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    callback();
    return {};
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckUIAgent(kTemplate, true)) return;
    // A job left running would overwrite this alpha in its next step.
    FinishJob();
    Instance()->fadeGroup_->alpha = target_alpha;
}

// Only the first callback runs at once. A fade that it starts is finished as well, and its callback waits for
// the next frame: otherwise callbacks that always start another fade would keep this going for ever.
void ServiceFade::FinishJob() {
    for (bool first = true; Instance() && Instance()->job_; first = false) {
        Utility::kSceneLog.Warning(
            "ServieFade ► The current dimming operation is interrupted to start a new one.");
        // Both fields are emptied before the callback runs, so a fade started by it does not
        // finish this one a second time. If A is interrupted for B and A's callback starts C, the
        // next round stops C as well, and only then B begins.
        std::exchange(Instance()->job_, {}).Stop();
        const Action callback = std::exchange(Instance()->jobCallback_, nullptr);
        const Action finish = [callback] { Utils::Attempt("Service Fade Callback", callback); };
        if (first) finish();
        else NextFrameCall::Add(finish);
    }
}

RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, Action callback,
                                      Color background_color) {
    // The alpha stays where the interrupted fade left it, and the new one goes on from there.
    FinishJob();
    fadeGroup_->SetEnabled(true);
    background_->SetEnabled(true);
    // A wipe may have left the image shown or partly filled.
    if (fillImage_) {
        fillImage_->SetFillAmount(1);
        fillImage_->object->SetActive(false);
    }
    background_->color = IsClear(background_color) ? defaultColor_ : background_color;
    if (target_alpha > kDark) {
        Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        object->SetActive(true);
    }

    // Stored before the start, because a job with no duration ends inside Start and takes its
    // callback from here.
    jobCallback_ = std::move(callback);
    const RoutineHandle job = CoroutineHandler::Start(FadeJob(Clamp01(target_alpha), duration), false);
    if (job) job_ = job; // A job that ended at once may have started the next.
    return job;
}

Routine ServiceFade::FadeJob(float alpha, float duration) {
    const Ref<CanvasGroup> group = fadeGroup_;
    if (!(duration > 0)) group->alpha = alpha; // also for a duration that is no number
    const float speed = Utils::CalcMultiplier(group->alpha, alpha, duration);
    // A speed of 0 (an endless duration) ends the fade where it is.
    while (speed > 0 && group->alpha != alpha) {
        // The step never passes the target, so the exact comparison above can end the loop.
        group->alpha = MoveTowards(group->alpha, alpha, Time::UnscaledDelta() * speed);
        co_await NextFrame();
    }
    // The fields are cleared before the callback, which may start another fade and fill them
    // again. EndAt also has to come first, or it would switch off a screen that the callback has
    // just darkened.
    job_ = {};
    const Action callback = std::exchange(jobCallback_, nullptr);
    EndAt(alpha);
    callback();
}

RoutineHandle ServiceFade::FadeActionFillAmount(float target, float duration, Action callback,
                                                bool visible_loading_ui) {
    FinishJob();
    object->SetActive(true);
    // A wipe shows through the image alone; FadeAction enables both of these again.
    fadeGroup_->SetEnabled(false);
    background_->SetEnabled(false);
    if (target > kDark) {
        Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        if (fillImage_) {
            fillImage_->object->SetActive(true);
            // Darkening starts from the opposite amount: a target of 1 begins with an empty image.
            fillImage_->SetFillAmount(1 - target);
        }
    }
    if (duration > 0)
        return CoroutineHandler::Start(
            FadeJobFillAmount(Clamp01(target), duration, std::move(callback), visible_loading_ui), false);

    fadeGroup_->alpha = target;
    if (target < kClearEnough) Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    callback();
    return {};
}

Routine ServiceFade::FadeJobFillAmount(float amount, float duration, Action callback,
                                       bool visible_loading_ui) {
    const Ref<ServiceFade> self = this;
    if (const Ref<Image> image = fillImage_) {
        image->object->SetActive(true);
        // Half the duration is for the wipe: of 2 s, one is meant for filling and, when darkening,
        // one for the hold below.
        const float speed = Utils::CalcMultiplier(image->FillAmount(), amount, duration / 2);
        while (speed > 0 && image->FillAmount() != amount) {
            image->SetFillAmount(MoveTowards(image->FillAmount(), amount,
                                             std::min(Time::UnscaledDelta() * speed, kLongestWipeStep)));
            co_await NextFrame();
        }
    }
    // Shown before the hold, so that the loading screen is up while it lasts.
    if (visible_loading_ui && amount > 0.5f) ShowLoadingUI();
    if (amount > 0) co_await UnscaledSeconds(duration / 2);
    self->EndAt(amount);
    callback();
}

void ServiceFade::EndAt(float darkness) {
    if (darkness >= kClearEnough) return;
    // Switched off before the notice, so a receiver that answers with a new fade keeps its screen.
    object->SetActive(false);
    Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

void ServiceFade::SetLoadingUI(bool shown) {
    if (!Instance()) return;
    for (const Ref<Object>& child : std::vector(Instance()->object->Children())) child->SetActive(shown);
}

void ServiceFade::AddReceiver(ReceiverPtr receiver) {
    // A receiver added twice is still told once.
    if (std::ranges::find(Receivers(), receiver) == Receivers().end())
        Receivers().push_back(std::move(receiver));
}

void ServiceFade::Notify(void (IFadeCallbackReceiver::*notice)()) {
    // Goes through a copy, since a receiver may add or remove receivers as it is told. One removed
    // meanwhile still gets this notice, and the copy keeps it alive until then.
    for (const ReceiverPtr& receiver : std::vector(Receivers()))
        Utils::Attempt("ServiceFade", [&] { ((*receiver).*notice)(); });
}

} // namespace ZEB
