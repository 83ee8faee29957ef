#include "game/core/remote/remote_config_script.h"

#include "ads/placement/coffe_break_service.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "engine/scene/instance.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kLockingBreak = R"({"IsActive": false, "WaitUntilCarConstruction": true,
    "WarnDelay": 3, "FirstLaunchCooldown": 600, "Cooldown": 300, "LockDetailsInter": false,
    "LockTeleportInter": true})";

class RemoteRecords : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void BeforeLaunch() override {
        // Beside the packaged values, which the ads need.
        std::string values = Assets::Load("outside/remote_values.json").Dump();
        values.pop_back();
        Assets::Override("outside/remote_values.json",
                         fmt::format(R"({}, "CoffeeBreak": {}}})", values, GetParam()));
        RemoteConfigScript::OnComplete() += [this](bool fetched) { completed = fetched; };
    }

    std::optional<bool> completed;
};

// A fresh fetch hands its texts to the records as they are; an empty one parses as the packaged default.
TEST_P(RemoteRecords, AFreshFetchIsTakenAsItStands) {
    ASSERT_TRUE(PlayUntil([this] { return completed.has_value(); }));
    EXPECT_TRUE(*completed);
    const bool remote = GetParam() != R"("")";
    EXPECT_EQ(CoffeeBreakData::Current().LockTeleportInter, remote);
    EXPECT_EQ(CoffeeBreakData::Current().IsActive, !remote);
    EXPECT_EQ(TakeLogged(remote ? "[fetch-success] CoffeeBreak = \"{"
                                : "[fetch-success] CoffeeBreak = \"\" "
                                  "(source=DefaultValue)"),
              1);

    // The garage's way to the dealership asks the record of the day's break whether to show an interstitial.
    World::Load("Scene_Day");
    ASSERT_TRUE(PlayUntilScene("Scene_Day"));
    Frames(2);
    EXPECT_EQ(CoffeBreakService::IsTeleportInterLocked(), remote);
}

INSTANTIATE_TEST_SUITE_P(Values, RemoteRecords, testing::Values(std::string(kLockingBreak), R"("")"),
                         [](const auto& info) { return info.index == 0 ? "Record" : "EmptyText"; });

// The locking record is served; whether it can be fetched is up to the device.
class RemoteRecordsAcrossRuns : public RemoteRecords {
protected:
    void BeforeLaunch() override {
        RemoteRecords::BeforeLaunch();
        completed.reset();
        Device::Profile().reachability = online ? Reachability::Wifi : Reachability::None;
    }
    static bool Locking() { return CoffeeBreakData::Current().LockTeleportInter; }

    bool online = false;
};

// What was fetched once is what a later run without a network starts from; before any fetch, the packaged
// default.
TEST_P(RemoteRecordsAcrossRuns, WithoutANetworkTheLastFetchedValuesOrTheDefaultsHold) {
    ASSERT_TRUE(PlayUntil([this] { return completed.has_value(); }));
    EXPECT_FALSE(*completed);
    EXPECT_FALSE(Locking());
    EXPECT_EQ(TakeLogged("FetchAsync faulted"), 1);
    EXPECT_EQ(
        TakeLogged("[fetch-faulted] CoffeeBreak — RemoteSettings source=DefaultValue, using asset default."),
        1);

    online = true;
    Restart();
    ASSERT_TRUE(PlayUntil([this] { return completed.has_value(); }));
    EXPECT_TRUE(*completed);
    EXPECT_TRUE(Locking());

    online = false;
    Restart();
    Frames();
    EXPECT_TRUE(Locking());
    ASSERT_TRUE(PlayUntil([this] { return completed.has_value(); }));
    EXPECT_FALSE(*completed);
    EXPECT_TRUE(Locking());
    TakeLogged("FetchAsync faulted");
}

INSTANTIATE_TEST_SUITE_P(Locking, RemoteRecordsAcrossRuns, testing::Values(std::string(kLockingBreak)));

// A server that turns the fetch away is no fault: the records keep what the last run activated, and the
// sequence still ends, as a failure.
class RemoteRecordsThrottled : public RemoteRecordsAcrossRuns {
protected:
    void BeforeLaunch() override {
        RemoteRecordsAcrossRuns::BeforeLaunch();
        Device::Profile().services.Set("remote_config",
                                       Json::Parse(throttled ? R"({"answer": "Throttled"})" : "{}"));
    }

    bool throttled = false;
};

TEST_P(RemoteRecordsThrottled, AThrottledFetchKeepsTheValuesOfTheLastRun) {
    online = true;
    Restart();
    ASSERT_TRUE(PlayUntil([this] { return completed.has_value(); }));
    ASSERT_TRUE(*completed);
    ASSERT_EQ(TakeLogged("Complete!"), 1);

    throttled = true;
    Restart();
    ASSERT_TRUE(PlayUntil([this] { return completed.has_value(); }));
    EXPECT_FALSE(*completed);
    EXPECT_EQ(TakeLogged("<color=Green>FBRemote</color> Fetch status=Throttled"), 1);
    EXPECT_EQ(TakeLogged("[fetch-not-success] CoffeeBreak = {"), 1);
    EXPECT_EQ(TakeLogged("Complete!"), 0);
    EXPECT_TRUE(Locking());
}

INSTANTIATE_TEST_SUITE_P(Locking, RemoteRecordsThrottled, testing::Values(std::string(kLockingBreak)));

// A reader may come before the loader has made itself known, or after that was forgotten.
using RemoteLoader = GameTest;

TEST_F(RemoteLoader, IsFoundByItsFirstReader) {
    const Ref<RemoteConfigScript> loader = World::Find<RemoteConfigScript>(Search::AlsoInactive);
    ASSERT_TRUE(loader);
    InstanceOf<RemoteConfigScript>() = nullptr;
    EXPECT_EQ(RemoteConfigScript::Instance(), loader);
    EXPECT_EQ(InstanceOf<RemoteConfigScript>(), loader);
}

} // namespace
