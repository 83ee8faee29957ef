#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/host/agent_object.h"

namespace ZEB {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

// Darkens and clears the whole screen, in unscaled time. Its template has a canvas group and a graphic on its
// root; the children are the loading screen, and the first of them has the image that a wipe fills.
// Without the template, every fade ends at once.
class ServiceFade final : public AgentObject<ServiceFade> {
public:
    using ReceiverPtr = std::shared_ptr<IFadeCallbackReceiver>;

    static constexpr std::string_view kTemplate = "FadeScreen";

    // A clear colour stands for the template's own. A fade that is running ends first, with its callback.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Action callback,
                                    Color background_color = kClear);
    // Wipes for half the duration and, when it darkens, holds for the other half.
    static RoutineHandle FadeScreenFillAmount(float target, float duration, Action callback,
                                              bool visible_loading_ui);
    static void SceneTransition(bool open, Action callback, float fade_time) {
        FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
    }
    static void SetAlpha(float target_alpha);
    static void FinishJob();

    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }

    static void AddReceiver(ReceiverPtr receiver);
    static void RemoveReceiver(const ReceiverPtr& receiver) { std::erase(Receivers(), receiver); }
    template <class T>
    static std::shared_ptr<T> FindReceiver() {
        const auto found = std::ranges::find_if(Receivers(), &Is<T>);
        return found == Receivers().end() ? nullptr : std::dynamic_pointer_cast<T>(*found);
    }
    template <class T>
    static void RemoveReceiver() {
        std::erase_if(Receivers(), &Is<T>);
    }

private:
    template <class T>
    static bool Is(const ReceiverPtr& receiver) {
        return dynamic_cast<T*>(receiver.get()) != nullptr;
    }
    static std::vector<ReceiverPtr>& Receivers() { return Global<std::vector<ReceiverPtr>>(); }
    static void Notify(void (IFadeCallbackReceiver::*notice)());
    static void SetLoadingUI(bool shown);
    static RoutineHandle EndWithoutScreen(float target, const Action& callback);

    void OnInit() override;
    RoutineHandle FadeAction(float target_alpha, float duration, Action callback, Color background_color);
    RoutineHandle FadeActionFillAmount(float target, float duration, Action callback,
                                       bool visible_loading_ui);
    Routine FadeJob(float alpha, float duration);
    Routine FadeJobFillAmount(float amount, float duration, Action callback, bool visible_loading_ui);
    void EndAt(float darkness);

    Ref<CanvasGroup> fadeGroup_;
    Ref<Graphic> background_;
    Ref<Image> fillImage_;
    Color defaultColor_;
    RoutineHandle job_;
    Action jobCallback_;
};

} // namespace ZEB
