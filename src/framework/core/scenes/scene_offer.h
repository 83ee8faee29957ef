#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace ZEB {

using SceneNames = std::set<std::string>;

enum class OfferReply : std::uint8_t {
    Skipped,
    ShownNoAds,  // It redirected the transition to its own scene.
    ShowWithAds, // The transition waits until the fullscreen ad is reported gone.
};

// Something that a transition asks, at full dark, before it loads its scene.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    // An empty offer is not listed; one that turns invalid is dropped.
    virtual bool IsEmpty() = 0;
    virtual bool IsValid() = 0;
    // Higher is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    // For ad offers: whether an ad can be shown now.
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    // Whether it has something for a player who leaves that scene, wherever to.
    virtual bool CanBeShown(const std::string& current_scene) = 0;
    // Shows what it has, once it has been decided to; Skipped when that is nothing.
    virtual OfferReply OnShow(const std::string& current_scene) = 0;
    virtual SceneNames ScenesList() = 0;
    // Its own scene, or nothing.
    virtual std::string OfferScene() = 0;
    // True for an ad offer.
    virtual bool type() const = 0;
};

using SceneOfferPtr = std::shared_ptr<ISceneOffer>;

} // namespace ZEB
