#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"

namespace Game {

// The wait on the install button, which fills its image and then acts.
class DetailTimerAction final : public Component {
public:
    Ref<Image> fillImage;
    float waitTime = 2; // unscaled seconds

    // Ignored while it runs.
    void StartTime(const Action& complitedAction) {
        if (timeTween_) return;
        timeTween_ = TweenSequence(this).Pause(waitTime).Unscaled().OnComplete([this, complitedAction] {
            complitedAction();
            StopTime();
        });
        const auto fill = [image = fillImage](float share) { image->SetFillAmount(share * kOverfill); };
        fillTween_ = Tweens::Custom(fillImage, waitTime, fill).Eased(Ease::Linear);
    }

    void StopTime() {
        timeTween_.Kill();
        fillTween_.Kill();
        fillImage->SetFillAmount(0);
    }

private:
    static constexpr float kOverfill = 1.5f; // It looks full after two thirds of the wait.

    Tween timeTween_, fillTween_;
};

} // namespace Game
