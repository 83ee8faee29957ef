#pragma once

#include <map>
#include <stop_token>

#include "ads/waterfall/handlers/waterfall_analytics_helper.h"
#include "engine/core/task.h"

namespace JEP::Waterfall::Handlers {

// Keeps one ad format supplied with the best ad that can be had. A run loads every unit over and over, all
// side by side, and the ad that pays most since the last show is the winner.
class BaseWaterfall : public Tracked {
public:
    static constexpr int kNoTimeLimit = -1;

    std::string LastAdUnitId; // of the winner; empty without one
    Event<const std::string&, const AdPtr&> WinnerUpdated;

    // Starts a run, which takes the place of the last, and returns.
    void GetAdWithParallelWaterfallAsync(const std::optional<RemoteParams::AdFormat>& adFormat, AdType adType,
                                         const std::string& countryCode, float adsMult,
                                         const std::string& floorPriceKey);
    // The winner has been shown, so the others compete afresh.
    void ResetWinnerAfterShow();
    void Cancel();
    bool IsRunActive() const { return run_ != nullptr; }
    void NotifyWinnerUpdated(const std::string& unitId, const AdPtr& ad);

    virtual bool IsReady(const std::string& unitId) const = 0;
    // Gives no ad when there is no fill, and promptly when it is cancelled.
    virtual Task<AdPtr> TryLoadAdAsync(std::string unitId, int perUnitTimeoutMs, float timeForUnit,
                                       std::stop_token cancellationToken) = 0;
    virtual void SetFloorPrice(const std::string& unitId, const std::string& key, float targetEcpm) = 0;
    virtual void DisposeHandler() { Cancel(); }

protected:
    std::string ClassName() const;

private:
    struct Run {
        AdType adType;
        std::string countryCode;
        UnitScores unitScores;
        int loadTimeLimitMs, successDelayMs, failDelayMs;
        double startTime;
        std::stop_source cancellation;
        AdPtr best;
    };
    using RunPtr = std::shared_ptr<Run>;

    // What one unit's loop knows.
    struct UnitLoop {
        std::string unitId;
        int seenResetVersion;
        int consecutiveTimeouts = 0;
        int unitMs = 0;
    };

    // A unit that has a floor also keeps its last fill until that is shown. Both carry over from run to run.
    struct FlooredUnit {
        float floor;
        AdPtr cached;
    };

    const UnitScores* ChooseScores(const RemoteParams::AdFormat& adFormat,
                                   const std::string& countryCode) const;
    // False, with nothing changed, for an empty list.
    bool PrepareNewWaterfall(const UnitScores& adUnitIds);
    Routine RunParallelUnitAsync(RunPtr run, std::string unitId);
    Task<AdPtr> LoadWithinLimit(RunPtr run, UnitLoop* loop);
    void TryUpdateWinner(Run& run, UnitLoop& loop, const AdPtr& ad);
    FlooredUnit* FloorOf(const std::string& unitId);
    WaterfallAnalyticsHelper::Attempt Describe(const Run& run, const UnitLoop& loop, const AdPtr& ad);

    RunPtr run_;
    std::optional<std::map<std::string, FlooredUnit>> floors_;
    std::string floorPriceKey_;
    float adsMult_ = 1;
    float lastRequestDelay_ = 0; // ms that the winner took to load
    int winnerResetVersion_ = 0;
};

} // namespace JEP::Waterfall::Handlers
