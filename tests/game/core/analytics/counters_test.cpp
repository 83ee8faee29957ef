/*
 * Runs the time counters and place reports over simulated play and restarts, and compares the
 * events they send. Events are kept as text, the name, a space and then the fields, in the order
 * they arrive. Progress has to survive a restart through what was saved, so the tests build their
 * objects anew after one and go on from the earlier totals.
 */
#include "engine/storage/prefs.h"
#include "framework/core/analytics/analytics_manager.h"
#include "game/core/analytics/first_visits.h"
#include "game/core/analytics/time_counters.h"
#include "kits/vehicle/vehicle.h"
#include "support/physics_test.h"

namespace {

using testing::ElementsAre;
using ZEB::AnalyticsManager;
constexpr auto kGarage = InteresPointsEnum::Garage;

class Counters : public EngineTest {
protected:
    void BeforeLaunch() override {
        AnalyticsManager::OnLogEvent() +=
            [this](const std::string& name, const AnalyticsManager::Fields& fields) {
                events.push_back(name + " " + AnalyticsManager::ConvertFieldsToString(fields));
            };
    }

    template <class T>
    static Ref<T> Build(std::function<void(T&)> author) {
        return BuildObject("Counter", {}, [&](Object& root) { author(*root.Add<T>()); })->template Get<T>();
    }

    // Events from before this stretch are dropped, so the result holds what these seconds alone
    // brought.
    std::vector<std::string> PlayAndTakeEvents(double seconds) {
        events.clear();
        Play(seconds);
        return events;
    }

    static Milestones Marks() {
        Milestones marks;
        // In seconds: 6 is reported as 0.1_min and 30 as 0.5_min. After the last mark a further
        // event comes every 10 seconds, at 40, 50 and so on, with a rising count.
        marks.KeyPoints = {6, 30};
        marks.PlusTime = 10;
        return marks;
    }

    std::vector<std::string> events;
};

TEST_F(Counters, AZoneCountsOnlyWhileResumedAndGoesOnAfterARestart) {
    const auto build = [] {
        return Build<InterestPointCounter>([](auto& zones) { zones.counters = {{kGarage, Marks()}}; });
    };
    build();
    EXPECT_THAT(PlayAndTakeEvents(7), ElementsAre());
    // Taxi is not among the zones built here; resuming it must neither fail nor send anything.
    InterestPointCounter::Pause(InteresPointsEnum::Taxi, false);
    InterestPointCounter::Pause(kGarage, false);
    EXPECT_THAT(PlayAndTakeEvents(20), ElementsAre("IPT_0.1_min interest_point:Garage"));

    Restart();
    build()->SetCounterPause(kGarage, false);
    const auto second = build();
    // The saved 20 seconds and these 21 make 41, which passes the marks at 30 and 40. Two counters
    // were built, yet the events come once.
    EXPECT_THAT(PlayAndTakeEvents(21),
                ElementsAre("IPT_0.5_min interest_point:Garage", "IPT_Plus interest_point:Garage;count:1"));
    // The later duplicate is gone, and the first one built goes on counting.
    EXPECT_FALSE(second);

    Restart();
    build()->SetCounterPause(kGarage, false);
    // From 41 to 51 seconds, past the second extra mark at 50.
    EXPECT_THAT(PlayAndTakeEvents(10), ElementsAre("IPT_Plus interest_point:Garage;count:2"));
    InterestPointCounter::Instance()->StopAllCounters();
    // Without the stop the total would have passed 60 and sent a third extra event.
    EXPECT_THAT(PlayAndTakeEvents(11), ElementsAre());
}

TEST_F(Counters, PlayTimeAddsUpOverLaunchesAndLaunchTimeStartsOver) {
    const auto build = [] {
        Build<PlayTimeCounter>([](auto& counter) { counter.milestones = Marks(); });
        Build<SessionTimeCounter>([](auto& counter) { counter.milestones = Marks(); });
    };
    build();
    EXPECT_THAT(PlayAndTakeEvents(25.5),
                ElementsAre("Playtime_0.1_min ", "Sessiontime_0.1_min session_number:1"));
    app->SetPaused(true);
    Kill();
    Launch();
    build();
    // Play time goes on from about 25.5 to 41.5 seconds and passes 30 and 40, while the new
    // session starts at zero and passes just 6. The events lie in time order, at roughly 4.5, 6
    // and 14.5 seconds.
    EXPECT_THAT(PlayAndTakeEvents(16),
                ElementsAre("Playtime_0.5_min ", "Sessiontime_0.1_min session_number:2",
                            "Playtime_more_30_min count:1"));
    EXPECT_EQ(Prefs::GetInt("PLAYTIME_PLUS_BOOL_KEY"), 1);
    // The session is now at 41 seconds, past its first extra mark at 40. Other marks fall in this
    // stretch too, hence Contains.
    EXPECT_THAT(PlayAndTakeEvents(25), testing::Contains("Sessiontime_more_30_min session_number:2;count:1"));
}

TEST_F(Counters, APlaceIsReportedOnceForGoodAndTakesItsCellsAlong) {
    const auto visit = [&] {
        const auto cell = Zone({20, 0, 0}, Vec3(4))->object->Add<MoveGridCell>(),
                   bound = Zone({40, 0, 0}, Vec3(4))->object->Add<MoveGridCell>();
        cell->cellIndex = 7;
        Zone({}, Vec3(4))->object->Add<InterestPoint>()->boundCells = {bound};
        Crate({40, 0, 0})->SetKinematic(true);
        // Starts high above the zones, so that it touches none before the drive below.
        const auto car = Crate({0, 50, 0});
        car->SetKinematic(true);
        car->object->Add<Vehicle>()->SetEnabled(false);
        events.clear();
        // The point, cell 7, the bound cell, then cell 7 again. The bound cell stays silent
        // because reaching its point has already settled it, and cell 7 is not reported twice.
        for (const float x : {0, 20, 40, 20}) {
            car->object->SetPosition({x, 0, 0});
            Frames(3);
        }
        return events;
    };
    EXPECT_THAT(visit(), ElementsAre("LogScreen message:Reach_Interest_Point: Angars",
                                     "LogScreen message:Reach_Cell: 7"));
    Restart();
    EXPECT_THAT(visit(), ElementsAre());
}

} // namespace
