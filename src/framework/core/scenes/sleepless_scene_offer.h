/*
 * An offer with nothing to show: it joins the checks made at a scene change just to set the sleep
 * timeout for the target. TryShow does that work, and the overrides that concern showing give
 * fixed refusals.
 */
#pragma once

#include "framework/core/scenes/scene_offer.h"

namespace ZEB::SceneManagement {

// Keeps the screen awake in the scenes of its list, and lets it sleep in the others.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    // When true, the list no longer matters to IsEmpty, which then keeps the screen awake.
    virtual bool IsNeverSleepScreen() { return false; }
    // TryShow asks this about the target; override it to decide by something other than the list.
    virtual bool IsNotSleep(const std::string& target_scene) { return ScenesList().contains(target_scene); }
    static void SetNeverSleep(bool neverSleep);
    static void SetSleepTimeout(bool neverSleep) { SetNeverSleep(neverSleep); }

    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    bool CanBeShown(const std::string&) override { return false; }
    OfferReply OnShow(const std::string&) override { return OfferReply::Skipped; }
    std::string OfferScene() override { return {}; }
    bool type() const override { return false; }
};

// Takes the list from a public field, so it can be filled from outside.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneNames slepless_scenes;

    SceneNames ScenesList() override { return slepless_scenes; }
};

} // namespace ZEB::SceneManagement
