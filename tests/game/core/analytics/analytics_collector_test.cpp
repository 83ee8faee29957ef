/*
 * Checks that the collector's calls send one event apiece, with the exact name and typed fields. A
 * handler subscribed before launch appends what goes out to a list; the test empties that list,
 * makes one call and compares the whole list with the expected event.
 */
#include "game/core/analytics/analytics_collector.h"

#include "support/engine_test.h"

namespace {

using ZEB::AnalyticsManager;

struct Sent {
    std::string name;
    AnalyticsManager::Fields fields;
    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this by its name and argument type, and uses it to print an event readably when
// a comparison fails.
void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.name << " " << AnalyticsManager::ConvertFieldsToString(sent.fields);
}

class AnalyticsCollectorTest : public EngineTest {
protected:
    void BeforeLaunch() override {
        AnalyticsManager::OnLogEvent() +=
            [this](const std::string& name, const AnalyticsManager::Fields& fields) {
                sent.push_back({name, fields});
            };
    }

    std::vector<Sent> sent;
};

// The names and fields as the analytics receive them, yes and no as such and not as words.
TEST_F(AnalyticsCollectorTest, EachEventGoesOutUnderItsNameWithItsTypedFields) {
    const std::pair<std::function<void()>, Sent> kEvents[] = {
        {[] { AnalyticsCollector::SaveAnalytics(""); }, {"LogScreen", {{"message", std::string()}}}},
        {[] { AnalyticsCollector::SaveAnalytics("Take_Detal_Hood"); },
         {"LogScreen", {{"message", std::string("Take_Detal_Hood")}}}},
        {[] { AnalyticsCollector::TakeConveerDetailLog("metal"); },
         {"conveer_take", {{"item", std::string("metal")}}}},
        {[] { AnalyticsCollector::ActionWithConveerDetailLog("micro", true); },
         {"conveer_set", {{"item", std::string("micro")}, {"action", true}}}},
        {[] { AnalyticsCollector::GetInCarLog(); }, {"get_in_car", {}}},
        {[] { AnalyticsCollector::WeldingStartLog(); }, {"conveer_welding_start", {}}},
        {[] { AnalyticsCollector::WeldingFinishLog(false); },
         {"conveer_welding_finish", {{"result", false}}}},
        {[] { AnalyticsCollector::SellCarLog(); }, {"Sell_car", {}}},
    };
    for (const auto& [send, expected] : kEvents) {
        // Emptied before the call, so that the comparison also fails on a second event, and events
        // sent during launch do not count.
        sent.clear();
        send();
        EXPECT_THAT(sent, testing::ElementsAre(expected));
    }
    // The table sends Sell_car once, so the log must hold its line once.
    EXPECT_EQ(TakeLogged("LOG: Sell_car"), 1);
}

} // namespace
