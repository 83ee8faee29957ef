/*
 * Adjusts the display's sleep timeout as a side effect of the questions put to an offer, and
 * answers so that no scene is shown.
 */
#include "framework/core/scenes/sleepless_scene_offer.h"

#include "engine/device/display.h"

namespace ZEB::SceneManagement {

void SleeplessSceneBaseOffer::SetNeverSleep(bool neverSleep) {
    constexpr int kSleepAfter = 60; // seconds
    Display::Get().sleepTimeout = neverSleep ? Display::kNeverSleep : kSleepAfter;
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    // A never-sleep screen claims to be empty whatever its list holds, after switching sleep off.
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    SetNeverSleep(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    SetNeverSleep(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
    // Staying in the same scene leaves the timeout as it was.
    if (current_scene != target_scene) SetNeverSleep(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

} // namespace ZEB::SceneManagement
