#pragma once

#include <limits>

#include "framework/core/scenes/scene_offer.h"

namespace ZEB::SceneManagement {

// An offer that redirects a transition to a scene of its own, and later sends the player on.
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65; // seconds between two shows

    bool IsValid() override { return true; }
    bool IsEmpty() override { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string& current_scene, const std::string&) override {
        return CanBeShown(current_scene);
    }
    bool CanBeShown(const std::string& current_scene) override;

    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    bool IsDelayShowPassed(const std::string& current_scene);
    OfferReply OnShow(const std::string& /*current_scene*/) override { return OfferReply::ShownNoAds; }
    // Ends a show.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    static std::string target_scene();
    static bool IsInvalidOfferScene(const std::string& scene_name);
    static bool IsInvalidScenesList(const SceneNames& list) { return list.empty(); }
    static bool SceneExistInBuild(const std::string& scene_name);

protected:
    float last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

namespace SceneOfferExtension {

// Goes on to where the player was heading when the offer came.
void CompleteOffer(ISceneOffer& offer);

} // namespace SceneOfferExtension
} // namespace ZEB::SceneManagement
