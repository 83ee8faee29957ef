/*
 * Feeds each frame's time into Milestones objects and turns what they reach into analytics events,
 * with preferences carrying the totals from launch to launch. The interest points count only while
 * unpaused and keep a time and a stretch count per kind; the play time keeps one total; the
 * session time starts from zero and keeps only its launch number. LastingCounter calls Load once
 * its object is the instance, and Save when the application pauses or the object is destroyed. The
 * first two also write when something is reached, so less hangs on that last Save.
 */
#include "game/core/analytics/time_counters.h"

#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "game/core/analytics/analytics_collector.h"

using enum Milestones::Reached;

namespace {

constexpr std::string_view SAVED_TIME_KEY = "Ip_TIME_", PLUS_TIME_INDEX_KEY = "Ip_PLUS_TIME_";
constexpr std::string_view PREFS_TIME_KEY = "PLAY_TIME_KEY", PLUS_TIME_BOOL_KEY = "PLAYTIME_PLUS_BOOL_KEY";
constexpr std::string_view PLUS_TIME_INDEX = "PLUS_PLAY_TIME_INDEX_KEY",
                           SESSION_NUMBER_KEY = "SESSION_NUMBER_KEY";
constexpr const char *INTEREST_POINT_PARAM_NAME = "interest_point", *COUNT_PARAM_NAME = "count";
constexpr const char* SESSION_INDEX_PARAM_NAME = "session_number";

// The zone goes in as its number, so Garage under "Ip_TIME_" gives "Ip_TIME_1". Reordering the
// enum would hand one kind's saved time to another.
std::string KeyOf(std::string_view prefix, InteresPointsEnum zone) {
    return fmt::format("{}{}", prefix, static_cast<int>(zone));
}

void SaveAtOnce(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

} // namespace

std::span<const ZEB::Enumerator<InteresPointsEnum>> Enumerators(InteresPointsEnum) {
    using enum InteresPointsEnum;
    static constexpr ZEB::Enumerator<InteresPointsEnum> kAll[] = {
        {Conveer, "Conveer"},       {Garage, "Garage"}, {Driving, "Driving"}, {DetailsShop, "DetailsShop"},
        {DealerShip, "DealerShip"}, {Tuning, "Tuning"}, {Home, "Home"},       {Taxi, "Taxi"}};
    return kAll;
}

void Counter::Load() {
    // inPlusTime stays false here, so a kind with an empty KeyPoints list never enters the
    // stretches.
    milestones.Resume(Prefs::GetFloat(KeyOf(SAVED_TIME_KEY, InteresPoint)),
                      Prefs::GetInt(KeyOf(PLUS_TIME_INDEX_KEY, InteresPoint)));
}

void Counter::Save() const {
    Prefs::SetFloat(KeyOf(SAVED_TIME_KEY, InteresPoint), milestones.Time());
    Prefs::SetInt(KeyOf(PLUS_TIME_INDEX_KEY, InteresPoint), milestones.PlusCount());
}

// With Minutes() at "1.5" a milestone sends "IPT_1.5_min"; a stretch sends "IPT_Plus" and tells
// which one it is by the count.
void Counter::Advance(float seconds) {
    const Milestones::Reached reached = milestones.Advance(seconds);
    if (reached == Nothing) return;
    ZEB::AnalyticsManager::Fields fields{{INTEREST_POINT_PARAM_NAME, ZEB::NameOf(InteresPoint)}};
    if (reached == Plus) fields.emplace_back(COUNT_PARAM_NAME, milestones.PlusCount());
    AnalyticsCollector::SaveAnalytics(reached == Plus ? "IPT_Plus" : "IPT_" + milestones.Minutes() + "_min",
                                      fields);
    Save();
}

void InterestPointCounter::Pause(InteresPointsEnum key, bool isPause) {
    if (Instance()) Instance()->SetCounterPause(key, isPause);
}

// The pointer leads into the vector and lasts only until counters is resized. Of two entries of
// one kind, the first is found.
Counter* InterestPointCounter::GetCounter(InteresPointsEnum key) {
    const auto found = std::ranges::find(counters, key, &Counter::InteresPoint);
    return found == counters.end() ? nullptr : &*found;
}

// Leaves the other kinds as they are, so several can count at once.
void InterestPointCounter::SetCounterPause(InteresPointsEnum key, bool isPause) {
    if (Counter* counter = GetCounter(key)) counter->IsPaused = isPause;
}

void InterestPointCounter::StopAllCounters() {
    for (Counter& counter : counters) counter.IsPaused = true;
}

// Whatever the player was doing ends with its scene, and must not go on counting in the menu.
void InterestPointCounter::OnStart() {
    World::ActiveSceneChanged() += {this, [this](Ref<Scene>, Ref<Scene>) { StopAllCounters(); }};
}

void InterestPointCounter::Load() { std::ranges::for_each(counters, &Counter::Load); }
void InterestPointCounter::Save() { std::ranges::for_each(counters, &Counter::Save); }

void InterestPointCounter::OnFrame() {
    for (Counter& counter : counters) {
        if (!counter.IsPaused) counter.Advance(Time::Delta());
    }
}

void PlayTimeCounter::Load() {
    milestones.Resume(static_cast<float>(Prefs::GetInt(PREFS_TIME_KEY)), Prefs::GetInt(PLUS_TIME_INDEX),
                      Prefs::GetInt(PLUS_TIME_BOOL_KEY) == 1);
    // Resume may start the stretches by itself, without OnFrame seeing a milestone, so the flag is
    // noted here too.
    NotePlusTime();
}

// Drops the fraction: 125.9 seconds are stored as 125.
void PlayTimeCounter::Save() { SaveAtOnce(PREFS_TIME_KEY, static_cast<int>(milestones.Time())); }

void PlayTimeCounter::NotePlusTime() const {
    if (milestones.InPlusTime()) SaveAtOnce(PLUS_TIME_BOOL_KEY, 1);
}

void PlayTimeCounter::OnFrame() {
    const Milestones::Reached reached = milestones.Advance(Time::Delta());
    if (reached == Milestone) {
        Save();
        AnalyticsCollector::SendLogMessage(fmt::format("Playtime_{}_min", milestones.Minutes()));
        NotePlusTime();
    } else if (reached == Plus) {
        SaveAtOnce(PLUS_TIME_INDEX, milestones.PlusCount());
        AnalyticsCollector::SaveAnalytics("Playtime_more_30_min", {{PARAM_NAME, milestones.PlusCount()}});
    }
}

void SessionTimeCounter::OnStart() {
    // The object outlives scene changes, so this runs once a launch and the number does not rise
    // with each scene.
    sessionNumberIndex_ = Prefs::GetInt(SESSION_NUMBER_KEY) + 1;
    SaveAtOnce(SESSION_NUMBER_KEY, sessionNumberIndex_);
}

void SessionTimeCounter::OnFrame() {
    const Milestones::Reached reached = milestones.Advance(Time::Delta());
    if (reached == Nothing) return;
    ZEB::AnalyticsManager::Fields fields{{SESSION_INDEX_PARAM_NAME, sessionNumberIndex_}};
    if (reached == Plus) fields.emplace_back(COUNT_PARAM_NAME, milestones.PlusCount());
    AnalyticsCollector::SaveAnalytics(
        reached == Plus ? "Sessiontime_more_30_min" : fmt::format("Sessiontime_{}_min", milestones.Minutes()),
        fields);
}
