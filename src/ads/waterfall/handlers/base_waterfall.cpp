/*
 * Runs one loop for each unit of a country's list and lets the ads they load compete for a single
 * winner. A request checks its input, cancels the run before it and starts the loops, which go on
 * while run_ is still their run. Each pass offers a cached or freshly loaded ad to
 * TryUpdateWinner, or reports a failure, and then pauses. The loops share the run's best ad, the
 * floors and winnerResetVersion_, the counter by which they notice that a show has taken place.
 */
#include "ads/waterfall/handlers/base_waterfall.h"

#include "ads/waterfall/handlers/ads_info_saver.h"
#include "engine/core/maths.h"
#include "engine/core/strings.h"

namespace JEP::Waterfall::Handlers {
namespace {

constexpr int kDefaultTimeLimitMs = 30000;
constexpr int kLeastCachedPauseMs = 100;

int MillisecondsSince(double time) {
    return RoundToInt(static_cast<float>((Time::SinceLaunch() - time) * 1000));
}

} // namespace

std::string BaseWaterfall::ClassName() const { return TypeName(typeid(*this)); }

void BaseWaterfall::GetAdWithParallelWaterfallAsync(const std::optional<RemoteParams::AdFormat>& adFormat,
                                                    AdType adType, const std::string& countryCode,
                                                    float adsMult, const std::string& floorPriceKey) {
    // Loops of a run already under way read these members too, so the new values reach them even
    // if this call returns early below.
    floorPriceKey_ = floorPriceKey;
    adsMult_ = adsMult;
    if (!adFormat || !adFormat->HasCountries()) {
        return Log::Warning("[{}] adFormat/Country is null or empty for {}. Skip waterfall.", ClassName(),
                            NameOf(adType));
    }
    const UnitScores* scores = ChooseScores(*adFormat, countryCode);
    if (!scores) return;

    // Floors are seeded once, from the first list to get here, so that what the loops have learned
    // since outlasts a new run. A unit with no positive score gets no entry, and so neither a
    // floor nor a cached ad.
    if (!floors_) {
        floors_.emplace();
        for (const auto& [unitId, score] : *scores) {
            if (score > 0) floors_->emplace(unitId, FlooredUnit{score, nullptr});
        }
    }

    if (!PrepareNewWaterfall(*scores)) return;
    const RunPtr run = run_ = std::make_shared<Run>(
        Run{.adType = adType,
            .countryCode = countryCode,
            .unitScores = *scores,
            .loadTimeLimitMs = adFormat->TimeLimitMs > 0 ? adFormat->TimeLimitMs : kDefaultTimeLimitMs,
            .successDelayMs = std::max(0, adFormat->ScanDelaySuccessMs),
            .failDelayMs = std::max(0, adFormat->ScanDelayFailMs),
            .startTime = Time::SinceLaunch()});
    bool started = false;
    for (const UnitScore& unit : run->unitScores) {
        if (unit.unitId.empty()) continue;
        Global<Scheduler>().Start(RunParallelUnitAsync(run, unit.unitId), this);
        started = true;
    }
    // A run with no loop would otherwise count as running for good.
    if (!started) {
        LastAdUnitId.clear();
        run_ = nullptr;
    }
}

const UnitScores* BaseWaterfall::ChooseScores(const RemoteParams::AdFormat& adFormat,
                                              const std::string& countryCode) const {
    if (const UnitScores* own = adFormat.UnitsOf(countryCode); !countryCode.empty() && own && !own->empty())
        return own;
    Log::Warning("[{}] unitScores for country code = {} is null or empty. Use default params from config",
                 ClassName(), countryCode);
    if (const UnitScores* common = adFormat.UnitsOf("default"); common && !common->empty()) return common;
    Log::Warning("[{}] No scores for country '{}' or 'default'. Skip waterfall.", ClassName(), countryCode);
    return nullptr;
}

bool BaseWaterfall::PrepareNewWaterfall(const UnitScores& adUnitIds) {
    if (adUnitIds.empty()) {
        Log::Info("[{}] Empty adUnitIds list.", ClassName());
        LastAdUnitId.clear();
        return false;
    }
    if (IsRunActive())
        Log::Info("[{}] New waterfall request received. Cancelling previous one and restarting.",
                  ClassName());
    Cancel();
    LastAdUnitId.clear();
    lastRequestDelay_ = 0;
    return true;
}

void BaseWaterfall::Cancel() {
    // Clearing run_ first makes the loops' condition false, and a second call returns at once.
    const RunPtr run = std::exchange(run_, nullptr);
    if (!run) return;
    // Runs the stop callbacks within this call, so the loads in flight are told before the
    // scheduler stops their loops.
    run->cancellation.request_stop();
    Global<Scheduler>().StopAll(*this);
    // A run with a winner has reported its success already, and LastAdUnitId is left as it is so
    // that the ad can still be shown.
    if (run->best) return;
    WaterfallAnalyticsHelper::LogCustomWaterfallResult(Describe(*run, {}, nullptr), false);
    LastAdUnitId.clear();
}

Routine BaseWaterfall::RunParallelUnitAsync(RunPtr run, std::string unitId) {
    UnitLoop loop{std::move(unitId), winnerResetVersion_};
    // The pointer may be held across waits, because map nodes do not move and no entry is erased.
    FlooredUnit* floored = FloorOf(loop.unitId);
    while (run == run_) {
        const int startVersion = winnerResetVersion_;
        int pauseMs = run->failDelayMs;
        // An ad shown while another unit had become the winner is gone from the network, not from here.
        if (floored && floored->cached && !IsReady(loop.unitId)) floored->cached = nullptr;
        if (const AdPtr cached = floored ? floored->cached : nullptr) {
            loop.unitMs = loop.consecutiveTimeouts = 0;
            // The same ad is offered on every pass, which changes nothing unless it pays more than
            // the winner or a show has come in between.
            TryUpdateWinner(*run, loop, cached);
            // This branch waits for no load, so a success delay of 0 is raised to 100 ms to keep
            // the loop from running every frame.
            pauseMs = std::max(kLeastCachedPauseMs, run->successDelayMs);
        } else if (const AdPtr fresh = co_await LoadWithinLimit(run, &loop)) {
            TryUpdateWinner(*run, loop, fresh);
            // A fill multiplies the floor for the next load: 2 with a multiplier of 1.5 becomes 3.
            // A failed load during which a show came divides it back to 2.
            if (floored) *floored = {floored->floor * adsMult_, fresh};
            pauseMs = run->successDelayMs;
        } else {
            WaterfallAnalyticsHelper::LogCustomWaterfallResult(Describe(*run, loop, nullptr), false);
            // An ad was wanted while this unit had none, so it asks for less.
            if (floored && winnerResetVersion_ != startVersion && adsMult_ != 0) floored->floor /= adsMult_;
        }
        co_await UnscaledSeconds(static_cast<float>(pauseMs) / 1000); // a frame at least
    }
}

Task<AdPtr> BaseWaterfall::LoadWithinLimit(RunPtr run, UnitLoop* loop) {
    const double startTime = Time::SinceLaunch();
    // Each attempt has its own stop source, so a timeout ends this load alone, while link passes
    // on the cancellation of the whole run.
    std::stop_source attempt;
    const std::stop_callback link(run->cancellation.get_token(), [&] { attempt.request_stop(); });
    AdPtr ad;
    bool timedOut = false;
    try {
        const FlooredUnit* floored = FloorOf(loop->unitId);
        if (!floorPriceKey_.empty() && floored && floored->floor > 0)
            SetFloorPrice(loop->unitId, floorPriceKey_, floored->floor);
        const auto load = Completion<AdPtr>::Of(
            TryLoadAdAsync(loop->unitId, kNoTimeLimit, lastRequestDelay_, attempt.get_token()), this);
        timedOut = !co_await DoneWithin(load, run->loadTimeLimitMs / 1000.0);
        if (timedOut) attempt.request_stop();
        else ad = load.Result();
    } catch (const std::exception& error) {
        Log::Info("[{}] Exception while loading {}: {}", ClassName(), loop->unitId, error.what());
    }
    loop->unitMs = MillisecondsSince(startTime);
    // Counts timeouts in a row: a fill, an empty result or an exception sets it back to 0.
    loop->consecutiveTimeouts = timedOut ? loop->consecutiveTimeouts + 1 : 0;
    co_return ad;
}

// After a show, the first ad of every loop wins once, whatever it pays.
void BaseWaterfall::TryUpdateWinner(Run& run, UnitLoop& loop, const AdPtr& ad) {
    // A show leaves best in place, so this holds once a run and sends one success result.
    const bool first = !run.best;
    // With a best of 4.0, an ad of 4.0 is turned away and one of 4.1 wins. An ad of 1.0 wins too
    // if its loop has not yet won since the last show.
    if (!first && loop.seenResetVersion == winnerResetVersion_ && ad->revenue <= run.best->revenue) return;
    loop.seenResetVersion = winnerResetVersion_;
    run.best = ad;
    LastAdUnitId = loop.unitId;
    lastRequestDelay_ = static_cast<float>(loop.unitMs);

    AdsInfoSaver::SaveAdsSavedInfo({loop.unitId, lastRequestDelay_, ad->revenue}, run.adType);
    NotifyWinnerUpdated(loop.unitId, ad);
    if (first) WaterfallAnalyticsHelper::LogCustomWaterfallResult(Describe(run, loop, ad), true);
    else WaterfallAnalyticsHelper::LogCustomWaterfallWinnerUpdate(Describe(run, loop, ad));
}

void BaseWaterfall::NotifyWinnerUpdated(const std::string& unitId, const AdPtr& ad) {
    if (ad && !unitId.empty()) WinnerUpdated(unitId, ad);
}

void BaseWaterfall::ResetWinnerAfterShow() {
    // The shown unit has to be looked up before its id is cleared. Without its cached ad, its loop
    // loads a new one on the next pass.
    if (FlooredUnit* shown = FloorOf(LastAdUnitId)) shown->cached = nullptr;
    LastAdUnitId.clear();
    lastRequestDelay_ = 0;
    ++winnerResetVersion_;
}

BaseWaterfall::FlooredUnit* BaseWaterfall::FloorOf(const std::string& unitId) {
    if (!floors_) return nullptr;
    const auto found = floors_->find(unitId);
    return found == floors_->end() ? nullptr : &found->second;
}

WaterfallAnalyticsHelper::Attempt BaseWaterfall::Describe(const Run& run, const UnitLoop& loop,
                                                          const AdPtr& ad) {
    // Without an ad the price is -1, and a unit with no entry reports a floor of 0.
    const FlooredUnit* floored = FloorOf(loop.unitId);
    return {.format = run.adType,
            .countryCode = run.countryCode,
            .unitScores = run.unitScores,
            .unitId = loop.unitId,
            .price = ad ? ad->revenue : -1,
            .waterfallMs = MillisecondsSince(run.startTime),
            .unitMs = loop.unitMs,
            .consecutiveTimeouts = loop.consecutiveTimeouts,
            .targetFloor = floored ? floored->floor : 0};
}

} // namespace JEP::Waterfall::Handlers
