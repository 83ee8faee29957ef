#pragma once

#include "framework/core/scenes/scene_offer.h"

namespace ZEB::SceneManagement {

// Shows an interstitial behind the dark screen of a scene change.
class InterstitialAdsOffer : public ISceneOffer {
public:
    SceneNames not_allowed_interstitial{"VideoPlayer"}; // never on leaving these

    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    bool type() const override { return true; }
    std::string OfferScene() override { return {}; }
    SceneNames ScenesList() override { return not_allowed_interstitial; }
    bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
    // What decides is the ad's state, above.
    bool CanBeShown(const std::string&) override { return true; }
    // The ad is shown by TryShow itself.
    OfferReply OnShow(const std::string&) override { return OfferReply::Skipped; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
};

// A place for an offer ahead of the interstitial. It names no scene, so it is never listed.
class PremiumInterAdOffer final : public InterstitialAdsOffer {
public:
    bool IsEmpty() override { return ScenesList().empty(); }
    int priority() const override { return -290; }
    SceneNames ScenesList() override { return {}; }
};

// The same for a shop.
class InterstitialAdsShopOffer final : public InterstitialAdsOffer {
public:
    bool IsEmpty() override { return true; }
    int priority() const override { return -200; }
};

} // namespace ZEB::SceneManagement
