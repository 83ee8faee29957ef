/*
 * Makes a load call that answers through events look like one awaitable result. TryLoadAdAsync
 * files a Completion under the unit's id and starts the load; an event, a cancellation, a timeout
 * or an exception then settles it through CleanupPending, and whoever waits gets the ad or none.
 * The banner class adds two sets of its own, the views it has created and the units that have
 * filled. DisposeHandler settles whatever is still waiting.
 */
#include "ads/waterfall/handlers/format_loaders.h"

#include "outside/analytics/analytics_service.h"
#include "outside/service.h"

namespace JEP::Waterfall::Handlers {

bool MediatedWaterfall::IsReady(const std::string& unitId) const {
    if (!unitId.empty()) return Service<Mediation>().IsReady(format_.kind, unitId);
    Log::Info("[{}] IsReady called with null or empty adUnitId. Returning false.", ClassName());
    return false;
}

void MediatedWaterfall::SetFloorPrice(const std::string& unitId, const std::string& key, float targetEcpm) {
    // Sent as text with two decimals: 1.257 goes out as 1.26.
    Service<Mediation>().SetUnitParameter(format_.kind, unitId, key, fmt::format("{:.2f}", targetEcpm));
}

Task<AdPtr> MediatedWaterfall::TryLoadAdAsync(std::string unitId, int perUnitTimeoutMs, float timeForUnit,
                                              std::stop_token cancellationToken) {
    if (unitId.empty()) co_return nullptr;
    Service<AnalyticsService>().Send(fmt::format("request_{}", format_.word));
    BeforeLoad(unitId);
    // The handlers have to be in place before Load, or an event raised during that call would be
    // missed.
    EnsureCallbacksSubscribed();

    const auto [entry, added] = pendingLoads_.try_emplace(unitId);
    // A copy, since CleanupPending takes the entry out of the map before the waits below are over.
    const Completion<AdPtr> pending = entry->second;
    if (!added) {
        Log::Info("[{}] Duplicate load detected for {}. Reusing pending task.", ClassName(), unitId);
        // A second caller shares the first one's result and starts no load; its own time limit and
        // stop token play no part.
        co_return co_await pending;
    }

    // If a stop has been requested already, the callback runs as it is registered. It refers to
    // locals of the coroutine, so it must not outlive them.
    const std::stop_callback registration(cancellationToken, [&] {
        if (pending.Done()) return;
        Log::Info("[{}] Cancellation requested for {}.", ClassName(), unitId);
        CleanupPending(unitId, nullptr);
    });
    Note("green", fmt::format("Load{0}({1}), timeout{2}{3} ms, timeForUnit{2}{4} ms", format_.call, unitId,
                              format_.type == AdType::Banner ? "=" : " = ", perUnitTimeoutMs, timeForUnit));
    try {
        Service<Mediation>().Load(format_.kind, unitId);
    } catch (const std::exception& error) {
        Note("red", fmt::format("Exception while loading {}: {}", unitId, error.what()));
        CleanupPending(unitId, nullptr);
    }
    // With kNoTimeLimit this wait is skipped. A timeout settles the load with none, so the last
    // wait has its answer.
    if (perUnitTimeoutMs != kNoTimeLimit && !co_await DoneWithin(pending, perUnitTimeoutMs / 1000.0)) {
        Note("red", "TIMEOUT while loading " + unitId);
        CleanupPending(unitId, nullptr);
    }
    // A cancelled wait has been completed with none by its registration, which has said so.
    co_return co_await pending;
}

void MediatedWaterfall::EnsureCallbacksSubscribed() {
    AdEvents& events = Service<Mediation>().Events(format_.kind);
    events.loaded += {this, &MediatedWaterfall::OnLoaded};
    events.loadFailed += {this, &MediatedWaterfall::OnFailed};
}

void MediatedWaterfall::OnLoaded(const std::string& unitId, const AdPtr& ad) {
    // No entry means that nobody waits, as when a fill comes after its load was cancelled.
    if (!pendingLoads_.contains(unitId)) return;
    Note("green", "OnAdLoaded for " + unitId, fmt::format(", ecpm={}", ad->revenue));
    // Must come before the completion, so that a banner already counts as ready when its waiter
    // goes on.
    AfterFill(unitId);
    CleanupPending(unitId, ad);
}

void MediatedWaterfall::OnFailed(const std::string& unitId, const AdError& error) {
    if (!pendingLoads_.contains(unitId)) return;
    Note("red", "OnAdLoadFailed for " + unitId, fmt::format(": {} | {}", error.code, error.message));
    CleanupPending(unitId, nullptr);
}

void MediatedWaterfall::CleanupPending(const std::string& unitId, AdPtr result) {
    // The entry leaves the map before it completes, so a load is settled once, and a waiter that
    // asks for the unit again gets a new entry.
    if (const auto pending = pendingLoads_.extract(unitId)) pending.mapped().Complete(std::move(result));
}

void MediatedWaterfall::DisposeHandler() {
    // The run is cancelled while the map still holds its loads. Once the handlers are off, no
    // event can settle what is left, so the last line does.
    BaseWaterfall::DisposeHandler();
    AdEvents& events = Service<Mediation>().Events(format_.kind);
    events.loaded -= {this, &MediatedWaterfall::OnLoaded};
    events.loadFailed -= {this, &MediatedWaterfall::OnFailed};
    for (const auto& [unitId, pending] : std::exchange(pendingLoads_, {})) pending.Complete(nullptr);
}

void MediatedWaterfall::Note(std::string_view color, std::string_view text, std::string_view rest) const {
    if (format_.type == AdType::Banner) Log::Info("[{}] {}{}", ClassName(), text, rest);
    else Log::Info("[{}] <color={}> {} </color>{}", ClassName(), color, text, rest);
}

void MaxBannerWaterfall::EnsureBannerCreated(const std::string& unitId, BannerPosition position) {
    // A unit whose view exists is left alone, so this can be called before every load and show.
    if (!createdBanners_.insert(unitId).second) return;
    Log::Info("[MaxBannerWaterfall] CreateBanner({}, {})", unitId,
              position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter");
    Service<Mediation>().CreateBanner(unitId, BannerPosition::TopCenter, false);
}

void MaxBannerWaterfall::ShowBanner(const std::string& unitId) {
    if (availabilityCheck_ && !availabilityCheck_())
        return Log::Warning("[MaxBannerWaterfall] Banner availability check returned false.");
    if (unitId.empty())
        return Log::Warning("[MaxBannerWaterfall] ShowBanner called with null or empty adUnitId.");

    EnsureBannerCreated(unitId, defaultPosition_);
    auto& mediation = Service<Mediation>();
    for (const std::string& other : createdBanners_) {
        if (other != unitId) mediation.HideBanner(other);
    }
    mediation.SetUnitParameter(AdKind::Banner, unitId, "adaptive_banner", "false");
    mediation.SetBannerLook(unitId, GetDesiredBannerWidth(), kClear);
    Log::Info("[MaxBannerWaterfall] Show banner: {}, width={}, isTablet={}", unitId, GetDesiredBannerWidth(),
              IsTabletDevice() ? "True" : "False");
    mediation.ShowBanner(unitId);
}

void MaxBannerWaterfall::HideAllBanners() {
    // The views stay in the set, so ShowBanner can bring one back without creating it again.
    for (const std::string& unitId : createdBanners_) Service<Mediation>().HideBanner(unitId);
}

} // namespace JEP::Waterfall::Handlers
