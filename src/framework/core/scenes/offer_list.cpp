// The part of SceneLoaderBase that keeps and asks the scene offers.
#include <algorithm>

#include "framework/core/ads/ads_interop.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::SceneManagement {
namespace {

using Utility::kSceneLog;

// `offers` is kept in rising order of priority. `initialised` tells a list that was never built
// from one that was built and came out empty.
struct OfferState {
    std::vector<SceneLoaderBase::OfferMaker> makers;
    std::vector<SceneOfferPtr> offers;
    bool initialised = false;
    int chosenAdOffer = 0; // the priority of the one ad offer that children may be shown
    std::string suspendedScene;
    std::string previousScene{SceneLoaderBase::none_scene};
};

OfferState& State() { return Global<OfferState>(); }

void LogOffer(ISceneOffer& offer, const std::string& message) {
    if (kSceneLog.IsEnabled()) kSceneLog.Log(message + TypeName(typeid(offer)) + ':' + offer.OfferScene());
}

// The valid offer of the highest priority for which `accepts` holds. Invalid ones on the way are dropped.
template <class Accepts>
SceneOfferPtr FirstAccepted(std::vector<SceneOfferPtr>& offers, Accepts accepts) {
    if (offers.empty()) kSceneLog.Log("Check Scene Offers skipped, offers not found");
    // The loop walks a reversed copy, so the highest priority comes first and, among equals, the
    // one listed last. The copy also lets the list shrink or grow while offers are asked, and
    // keeps a removed offer alive until its turn is over.
    for (const SceneOfferPtr& offer : std::vector(offers.rbegin(), offers.rend())) {
        if (!offer->IsValid()) {
            LogOffer(*offer, "Check Scene Offers removed invalid: ");
            std::erase(offers, offer);
            continue;
        }
        // Stays false unless the call runs to its end, so an offer that fails while being asked
        // counts as refusing.
        bool accepted = false;
        kSceneLog.Attempt("offer", [&] { accepted = accepts(*offer); });
        if (accepted) return offer;
    }
    kSceneLog.Log("All Offers are checked and skipped");
    return nullptr;
}

bool ShouldAsk(ISceneOffer& offer, const std::string& current, const std::string& target) {
    // Offers that are not for ads are always asked. With chosenAdOffer at -5 and a children
    // audience, the ad offer of priority -5 is asked and one of priority 10 is not, whatever its
    // CanBeShown says.
    return !offer.type() || (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current, target)) ||
           offer.priority() == State().chosenAdOffer;
}

} // namespace

// Only stores the makers. A list that is already built stays as it is until InitializeSceneOffers
// runs again.
void SceneLoaderBase::RegisterOffers(std::vector<OfferMaker> makers) { State().makers = std::move(makers); }

void SceneLoaderBase::InitializeSceneOffers() {
    OfferState& state = State();
    // Set before the makers run, so that a maker which calls AddOffer does not start the build
    // again through NeededOffers.
    state.initialised = true;
    // A repeated call starts afresh, so offers that came in through AddOffer are lost.
    state.offers.clear();
    for (const OfferMaker& make : state.makers) {
        kSceneLog.Attempt("create offer", [&] {
            if (SceneOfferPtr offer = make(); !offer->IsEmpty()) state.offers.push_back(std::move(offer));
        });
    }
    std::ranges::stable_sort(state.offers, SortByPriority);
    kSceneLog.Log(fmt::format("Initialize Scene Offers count: {}", state.offers.size()));
}

std::vector<SceneOfferPtr>& SceneLoaderBase::NeededOffers() {
    if (!State().initialised) InitializeSceneOffers();
    return State().offers;
}

const std::vector<SceneOfferPtr>& SceneLoaderBase::OffersList() { return State().offers; }

void SceneLoaderBase::AddOffer(SceneOfferPtr offer) {
    if (offer->IsEmpty()) return;
    auto& offers = NeededOffers();
    // Compares pointers, not contents: two separate offers of one type can both be listed.
    if (std::ranges::find(offers, offer) != offers.end()) return;
    // Goes behind its equals: 40 added to 10, 40, 60 lands after the older 40 and is therefore
    // asked before it. The search needs a sorted list, so a priority must not change while its
    // offer is listed.
    offers.insert(std::ranges::upper_bound(offers, offer, SortByPriority), offer);
    LogOffer(*offer, "Add Scene Offer: ");
}

void SceneLoaderBase::RemoveOffer(const SceneOfferPtr& offer) {
    if (!offer || !State().initialised) return;
    LogOffer(*offer, "Remove Scene Offer: ");
    // Erases by a copy, because `offer` may refer to an element of this very list, which the
    // erasure would overwrite while still comparing with it.
    std::erase(State().offers, SceneOfferPtr(offer));
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene,
                                           const std::string& target_scene) {
    // A redirecting offer overwrites the transition's own, which `target_scene` may refer to.
    const std::string asked = target_scene; // NOLINT(performance-unnecessary-copy-initialization)
    if (!NeededOffers().empty())
        kSceneLog.Log(fmt::format("Check Scene Offers found: {}", OffersList().size()));

    OfferReply reply = OfferReply::Skipped;
    // `reply` leaves the lambda by reference, and the first answer other than Skipped ends the
    // search. `shown` is thus set whenever `reply` is not Skipped, which the log lines below rely
    // on.
    const SceneOfferPtr shown = FirstAccepted(NeededOffers(), [&](ISceneOffer& offer) {
        if (ShouldAsk(offer, current_scene, asked)) reply = offer.TryShow(current_scene, asked);
        return reply != OfferReply::Skipped;
    });

    if (reply == OfferReply::ShownNoAds)
        LogOffer(*shown, "Scene Offer redirect to " + GetTargetSceneName() + ": ");
    if (reply == OfferReply::ShowWithAds) LogOffer(*shown, "Scene Offer Shown with Ads: ");
    // On a redirect from Scene_Day to an offer's scene, Scene_Day is kept here, and
    // SceneOfferExtension::CompleteOffer can later switch to it.
    State().suspendedScene = reply == OfferReply::ShownNoAds ? asked : "";
    TrySetPreviousSceneName(current_scene);
    return reply;
}

int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    // Asks CanBeShown and not TryShow, so nothing is shown, though invalid offers are still
    // dropped on the way.
    const SceneOfferPtr found = FirstAccepted(NeededOffers(), [&](ISceneOffer& offer) {
        return offer.type() && offer.CanBeShown(current_scene, target_scene);
    });
    return found ? found->priority() : 0;
}

void SceneLoaderBase::ChooseAdOfferAhead() {
    // Made before the transition exists, hence without a target. GetFadeType picks the fade by
    // this choice and ShouldAsk later admits the same priority, so fade and ad agree.
    State().chosenAdOffer = GetOfferToShow(GetCurrentSceneName(), {});
}
int SceneLoaderBase::ChosenAdOffer() { return State().chosenAdOffer; }

void SceneLoaderBase::SetTargetScene(std::string scene) {
    if (IsLoadingLevel()) GetTransitionHandler()->target_scene = std::move(scene);
    else kSceneLog.Error("You can set the target scene only when switching the scene transition.");
}

const std::string& SceneLoaderBase::GetSuspendedSceneName() { return State().suspendedScene; }
const std::string& SceneLoaderBase::GetPreviousSceneName() { return State().previousScene; }

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    // Leaving MainMenu for an offer's scene records MainMenu; leaving the offer's scene then
    // changes nothing, so MainMenu remains the previous scene.
    if (std::ranges::any_of(OffersList(), [&](const auto& offer) { return offer->OfferScene() == scene; }))
        return false;
    State().previousScene = scene;
    return true;
}

} // namespace ZEB::SceneManagement
