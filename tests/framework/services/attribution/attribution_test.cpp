#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/services/attribution/tenjin_provider.h"
#include "outside/analytics/local_analytics.h"
#include "outside/attribution/local_attribution.h"
#include "outside/service.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using ZEB::AnalyticsManager;

class AttributionTest : public EngineTest {
protected:
    // An empty string means that there is no settings asset at all, which is not the same as an
    // asset with empty text.
    void BeforeLaunch() override {
        Assets::Override("TenjinSettings.json",
                         settings.empty() ? std::nullopt : std::optional<std::string>(settings));
        InstallService<AnalyticsService>(std::make_unique<LocalAnalytics>());
        InstallService<AttributionService>(std::make_unique<LocalAttribution>());
    }

    void SetUp() override {
        Launch();
        // The answer names a network, which makes the user not organic, and arrives half a second
        // after the question.
        Device::Profile().services.Set("attribution",
                                       Json::Parse(R"({"network": "campaign", "delay": 0.5})"));
        AnalyticsManager::OnLogEvent() +=
            [this](const std::string& name, const AnalyticsManager::Fields&) { routed.push_back(name); };
    }

    // Reads the journal in the data directory, so a test sees what reached the service and not
    // just what was handed to the provider.
    static std::vector<std::string> Noted() {
        std::vector<std::string> names;
        for (const Json& entry : LocalAttribution::JournalIn(Application::DataDir()).ReadAll())
            names.push_back(entry["name"].As<std::string>());
        return names;
    }

    std::string settings = R"({"androidKey": "key", "sendAttributionInfo": true})";
    std::vector<std::string> routed;
};

TEST_F(AttributionTest, TheInstallIsAskedForUntilItHasAnsweredOnce) {
    int started = 0, answers = 0;
    TenjinProvider::OnInitialized() += [&] { ++started; };
    TenjinProvider::OnAttributionInfoRecieved() += [&](const AttributionService::Answer&) { ++answers; };
    TenjinProvider::InitTenjin();
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(PlayUntil([] { return TenjinProvider::IsAttributionInfoRecieved(); }));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(TenjinProvider::IsOrganicUser());
    EXPECT_THAT(routed, ElementsAre("TenjinAttributionInfo", "NotOrganicUser"));

    TenjinProvider::SetCustomerUserId("player-7");
    EXPECT_EQ(TenjinProvider::GetCustomerUserId(), "player-7");
    TenjinProvider::SendEvent("level_done", 3);
    EXPECT_THAT(Noted(), Contains("level_done"));

    // After a restart the install is not asked about again: three seconds are far more than the
    // delay of 0.5, yet no answer arrives. The user still counts as not organic, so that result
    // was stored.
    Frames(1);
    Restart();
    TenjinProvider::InitTenjin();
    Play(3);
    EXPECT_FALSE(TenjinProvider::IsAttributionInfoRecieved());
    EXPECT_FALSE(TenjinProvider::IsOrganicUser());
}

class AttributionWithoutSettings : public AttributionTest {
protected:
    // Cleared in the constructor, because SetUp launches the game and BeforeLaunch reads the
    // string then.
    AttributionWithoutSettings() { settings.clear(); }
};

TEST_F(AttributionWithoutSettings, TheGameGoesOnWithoutAttribution) {
    int failed = 0;
    TenjinProvider::OnInitializedFailed() += [&] { ++failed; };
    TenjinProvider::InitTenjin();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(TakeLogged("Initialization error"), 1);
}

} // namespace
