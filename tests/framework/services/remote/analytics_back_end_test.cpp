/*
 * Follows analytics events from the logging calls to a local service that keeps them in a journal,
 * and compares what arrived there with what was logged. The fixture installs the local analytics
 * and remote settings before launch, and the game subscribes the analytics once its first scene is
 * up. Most tests call Sent() first to throw away what the launch itself logged, then log, then
 * call it again for the new events.
 */
#include "engine/core/assets.h"
#include "framework/services/remote/analytics_firebase.h"
#include "framework/services/remote/remote_config.h"
#include "outside/analytics/local_analytics.h"
#include "outside/remote_config/local_remote_settings.h"
#include "outside/service.h"
#include "support/engine_test.h"

namespace {

using namespace ZEB;
using FirebaseServices::AnalyticsFirebase;
using testing::ElementsAre;

class AnalyticsBackEndTest : public EngineTest {
protected:
    GameDefinition Game() override {
        return {.scenes = {{"Home", [] {}}},
                .afterFirstScene = {{"analytics", &AnalyticsFirebase::Subscribe}}};
    }

    // The remote values are put in place here, at launch, so a test that changes remoteValues must
    // call Restart() for the change to count.
    void BeforeLaunch() override {
        Assets::Override("outside/remote_values.json", remoteValues);
        InstallService<AnalyticsService>(std::make_unique<LocalAnalytics>());
        InstallService<RemoteSettings>(std::make_unique<LocalRemoteSettings>());
    }

    // Those that the service received since the last call, as {"name": ..., "parameters": {...}}.
    std::vector<Json> Sent() {
        std::vector<Json> all = LocalAnalytics::JournalIn(Application::DataDir()).ReadAll();
        // The journal is read whole and the part already seen is skipped. The min() keeps the
        // start inside the list: with 5 seen and 3 in the journal, the range is empty instead of
        // beginning past the end.
        std::vector<Json> fresh(all.begin() + std::min(seen_, all.size()), all.end());
        seen_ = all.size();
        for (Json& event : fresh) event.Remove("time");
        return fresh;
    }

    std::string remoteValues = "{}";

private:
    std::size_t seen_ = 0;
};

// One line each, so that a failure shows them.
std::vector<std::string> Lines(const std::vector<Json>& events) {
    std::vector<std::string> lines;
    lines.reserve(events.size());
    for (const Json& event : events) lines.push_back(event.Dump());
    return lines;
}

std::string Event(std::string_view name, Json::Record parameters) {
    return Json(Json::Record{{"name", name}, {"parameters", std::move(parameters)}}).Dump();
}

TEST_F(AnalyticsBackEndTest, AScreenBecomesAScreenViewWithItsNameAsItStands) {
    Sent();
    // The name is 154 characters long with its blanks and must arrive uncut and untrimmed, unlike
    // the text field in the next test.
    const std::string longName = "  " + std::string(150, 'n') + "  ";
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, "MainMenu");
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, {{"message", longName}, {"cars", 1500}});
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, {{"message", 7}});
    AnalyticsManager::Log(AnalyticsEvents::LogScreen);
    const std::vector<Json> sent = Sent();
    EXPECT_THAT(
        Lines(sent),
        ElementsAre(
            Event("screen_view", {{"screen_class", "game.scene"}, {"screen_name", "MainMenu"}}),
            Event("screen_view", {{"screen_class", "game.scene"}, {"screen_name", longName}, {"cars", 1500}}),
            Event("screen_view", {{"screen_class", "game.scene"}, {"screen_name", "7"}}),
            Event("LogScreen", {})));
    EXPECT_TRUE(sent.at(1)["parameters"]["cars"].IsInteger());
}

TEST_F(AnalyticsBackEndTest, FieldsGoAsTypedParametersAndLongNamesAreCut) {
    Sent();
    const std::string blanks = "  ", text = std::string(150, 't');
    // The blanks go before the cut, so all 100 characters left of the note are "t"; cutting first
    // would spend two of them on blanks. The event name is cut from 45 to 40, and truth values
    // travel as the words "True" and "False".
    AnalyticsFirebase::Log(
        std::string(45, 'e'),
        {{"count", 3}, {"share", 0.5f}, {"sold", true}, {"kept", false}, {"note", blanks + text + blanks}});
    const std::vector<Json> sent = Sent();
    ASSERT_THAT(Lines(sent), ElementsAre(Event(std::string(40, 'e'), {{"count", 3},
                                                                      {"share", 0.5},
                                                                      {"sold", "True"},
                                                                      {"kept", "False"},
                                                                      {"note", text.substr(0, 100)}})));
    EXPECT_TRUE(sent[0]["parameters"]["count"].IsInteger());
    EXPECT_FALSE(sent[0]["parameters"]["share"].IsInteger());
}

TEST_F(AnalyticsBackEndTest, AScreenWithoutItsMessageIsDroppedWithAReport) {
    Sent();
    // Having fields but no "message" is what drops the event; logged with no fields at all, as in
    // the first test, it goes out under its own name. The sale after it shows that later events
    // still pass.
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, {{"screen", "Garage"}});
    AnalyticsManager::Log("Sell_car", "price", 1000);
    EXPECT_THAT(Lines(Sent()), ElementsAre(Event("Sell_car", {{"price", 1000}})));
    EXPECT_EQ(TakeLogged("A screen view needs the field \"message\""), 1);
}

// One draw decides for every screen view until the next one: with a remote value of 4, one in four draws lets
// them through; with 1, 0 or none at all, every draw does.
TEST_F(AnalyticsBackEndTest, TheRemoteValueThinsScreenViewsOutByOneDrawEach) {
    constexpr int kDraws = 400;
    const auto sentOf = [this](int draws) {
        // The draws depend on the remote value, so they wait until it has arrived.
        EXPECT_TRUE(PlayUntil([] { return RemoteConfig::IsUpdated(); }));
        Sent();
        for (int draw = 0; draw < draws; ++draw) {
            AnalyticsFirebase::RefreshCollectScreenViewEvent();
            for (int screen = 0; screen < 2; ++screen)
                AnalyticsManager::Log(AnalyticsEvents::LogScreen, "Garage");
        }
        return static_cast<int>(Sent().size());
    };
    for (const char* values : {R"({"СuttingScreenViewEvent": "1"})", R"({"СuttingScreenViewEvent": "0"})",
                               R"({"CuttingScreenViewEvent": "4"})"}) {
        remoteValues = values;
        Restart();
        EXPECT_EQ(sentOf(20), 40) << values; // the last has a Latin C, so it is not the key
    }
    // The key starts with a Cyrillic letter that looks like a Latin C. Typed with the Latin one it
    // would count as absent, every draw would pass, and 800 events would arrive instead of about
    // 200.
    remoteValues = R"({"СuttingScreenViewEvent": "4"})";
    Restart();
    const int sent = sentOf(kDraws);
    // Both screens of a draw share its result, so an odd number would mean that they were decided
    // separately.
    EXPECT_EQ(sent % 2, 0);
    // One draw in four of 400 is 100, and 80 to 120 are accepted because the draws are random.
    EXPECT_NEAR(sent / 2, kDraws / 4, kDraws / 20);
}

} // namespace
