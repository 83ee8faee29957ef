#pragma once

#include <mutex>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "framework/services/devmenu/hidden_information.h"

namespace ZEB {

// A tester's overlay on top of everything: frame rate, times, ads shown, a slider for the time scale, and the
// errors since it was switched on.
class HiddenInformation::TestHelper final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    // Apart from the component, since any thread may log.
    struct Errors {
        void HandleLog(const LogMessage& message);
        std::string Text();

        std::atomic<int> count = 0;
        std::mutex mutex;
        std::string list;
    };

    void Build();
    void BuildControls();
    void BuildErrorLog();
    // Again whenever the screen changes its size.
    void Layout();
    void FitInfo();
    void SetOpen(bool open);
    void ShowReadings();
    void ShowTimeScale();
    void OnTimeScale(float doubled);
    void OpenErrorLog();
    void OnFullscreenAd(bool visible) { interShownCount_ += visible; }

    std::shared_ptr<Errors> errors_ = std::make_shared<Errors>();
    Log::Listener listener_ = [errors = errors_](const LogMessage& message) { errors->HandleLog(message); };

    Ref<Object> canvas_, infoPlate_, cluster_, timeControls_, scaleCaption_, errorControls_, errorsButton_,
        copyButton_, errorLog_;
    Ref<Label> buttonText_, systemInfo_, scaleText_, errorsText_, errorContent_;
    Ref<Slider> slider_;
    Int2 laidOutFor_{}; // the screen's size, in pixels
    int interShownCount_ = 0, lastFPS_ = 0, shownErrors_ = 0;
    float shownScale_ = -1;
    double nextUpdateTime_ = 0;
    bool open_ = true;
};

namespace Utility {

struct AudioCoreBridge {
    // Whether all sounds slow down with the game.
    static void ChangeHandleTimeScaleForAudio(bool handle);
};

} // namespace Utility
} // namespace ZEB
