/*
 * Plays the day scene with a camera placed before or behind a billboard, and counts the
 * impressions that reach the analytics journal.
 */
#include "engine/render/camera.h"
#include "outside/analytics/local_analytics.h"
#include "outside/billboards/billboard_service.h"
#include "outside/service.h"
#include "support/day_test.h"

namespace {

class Billboards : public DayTest {
protected:
    void BeforeLaunch() override {}

    // Reads the whole journal each time, so the count is a running total and not what is new since
    // the last call.
    static std::ptrdiff_t Reported() {
        return std::ranges::count_if(LocalAnalytics::JournalIn(Application::DataDir()).ReadAll(),
                                     [](const Json& event) {
                                         return event["name"] == Json("ad_impression") &&
                                                event["parameters"]["ad_format"] == Json("Banner") &&
                                                event["parameters"]["ad_source"] == Json("Gadsme");
                                     });
    }

    // From 12 m before its face, or for -1 behind it.
    void Watch(float side) {
        const Ref<Object> board = Named("Billboard3"), eye = Object::Create("Eye");
        // The face looks against Forward: side 1 puts the eye 12 m out on that side, and -1 puts
        // it 12 m behind the board.
        eye->SetPosition(board->Position() - board->Forward() * (12 * side));
        eye->LookAt(board->Position());
        Service<BillboardService>().SetCamera(eye->Add<Camera>());
        Play(3);
    }
};

TEST_F(Billboards, AnAdThatWasSeenIsReportedOnceHoweverOftenTheSceneWasLoaded) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    Play(5);
    for (int load = 0; load < 2; ++load) {
        World::Load("Scene_Day");
        Play(0.5);
    }
    // The back is watched first because the total never falls: a report wrongly made from there
    // shows as 1 before the front adds its own.
    Watch(-1);
    EXPECT_EQ(Reported(), 0);
    Watch(1);
    EXPECT_EQ(Reported(), 1);
    Play(5);
    EXPECT_EQ(Reported(), 1);
}

} // namespace
