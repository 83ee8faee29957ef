#pragma once

#include "engine/scene/instance.h"
#include "engine/scene/object.h"

// How the game's rules ask for ads. It lasts across scenes; a second one removes its object.
class AdsCustomManager final : public Component {
public:
    static Ref<AdsCustomManager>& instance() { return InstanceOf<AdsCustomManager>(); }

    void ShowInterstitial();
    // `nameMethods` runs if the reward is earned, and nothing does otherwise.
    void ShowRewardedVideo(Action nameMethods);
    void CompleteReward() { currentAction_(); }

    void ShowBanner();
    void HideBanner();
    bool IsBannersAwailable() const { return bannersAvailable_; }

private:
    void OnInit() override;

    Action currentAction_;
    bool bannersAvailable_ = true;
};
