/*
 * Checks how typed reads of remote values treat text that does not fit the type asked for, and
 * what happens on a platform where nothing is fetched. The values are installed before launch, but
 * on the phone they count only after Update() has finished some frames later.
 */
#include "framework/services/remote/remote_config.h"

#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "outside/remote_config/local_remote_settings.h"
#include "outside/service.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using ZEB::RemoteConfig;

class RemoteConfigTest : public EngineTest {
protected:
    void BeforeLaunch() override {
        Assets::Override("outside/remote_values.json", R"({"count": "12", "empty": "", "word": "maybe",
            "huge": "99999999999", "yes": "Yes", "record": "{\"level\": 3}"})");
        InstallService<RemoteSettings>(std::make_unique<LocalRemoteSettings>());
    }
};

TEST_F(RemoteConfigTest, EachReadGivesItsDefaultForWhatIsNotOfItsType) {
    std::vector<int> calls;
    RemoteConfig::Update([&] { calls.push_back(1); });
    RemoteConfig::Update([&] { calls.push_back(2); });
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    ASSERT_TRUE(PlayUntil([] { return RemoteConfig::IsUpdated(); }));
    // The callbacks may come a frame after IsUpdated() turns true; both must run, in the order of
    // their calls.
    Frames(1);
    EXPECT_THAT(calls, ElementsAre(1, 2));

    struct Case {
        std::string_view key;
        int whole;
        bool truth;
    };
    // "huge" does not fit a 32-bit int, so it gives -1. For truth values, "empty" and "absent"
    // read as false although the default passed is true, while "maybe" gives that default.
    for (const auto& [key, whole, truth] :
         {Case{"count", 12, true}, Case{"empty", -1, false}, Case{"word", -1, true}, Case{"huge", -1, true},
          Case{"yes", -1, true}, Case{"absent", -1, false}}) {
        EXPECT_EQ(RemoteConfig::GetInt(key, -1), whole) << key;
        EXPECT_EQ(RemoteConfig::GetBool(key, true), truth) << key;
    }
    EXPECT_FALSE(RemoteConfig::GetBool("count", false)); // 12 is no truth value
    EXPECT_EQ(RemoteConfig::GetString("word", "none"), "maybe");
    EXPECT_EQ(RemoteConfig::GetDictionary("record", {}), Json::Parse(R"({"level": 3})"));
    EXPECT_EQ(RemoteConfig::GetDictionary("word", Json(7)), std::nullopt); // read, though not as a record
    EXPECT_THROW(RemoteConfig::GetInt("word", 0, true), std::exception);
}

TEST_F(RemoteConfigTest, OffThePhoneNothingIsFetchedAndEveryReadIsItsDefault) {
    Device::Profile().platform = Platform::Desktop; // before the first read makes the service
    bool called = false;
    RemoteConfig::Update([&] { called = true; });
    // No frame has run since Update(), so the callback was called within it.
    EXPECT_TRUE(called && RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetString("word", "none"), "none");
    EXPECT_EQ(RemoteConfig::GetInt("count", 5), 5);
}

} // namespace
