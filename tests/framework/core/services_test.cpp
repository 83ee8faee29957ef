/*
 * Exercises the framework's small services through what a caller can observe: handler calls,
 * random draws, converted text, stored preferences and anchors. The tests share one fixture, and
 * many of them first change the device profile, the display or an overridden asset and then ask
 * the service again. Where a result depends on time, Play, Frames or Settle has to run before the
 * check. Restart separates what was stored from what merely lived in memory. Expected errors are
 * taken out of the log with TakeLogged and compared with a count.
 */
#include "content/screens/pane.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/storage/prefs.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/layout/safe_area_container.h"
#include "framework/core/scenes/loadable_object.h"
#include "framework/core/scheduling/delayed_call_handler.h"
#include "framework/core/scheduling/orientation_monitor.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/utility/random_list.h"
#include "framework/core/utility/utils.h"
#include "framework/core/utility/weighted_random.h"
#include "framework/services/localization/languages.h"
#include "framework_test.h"

using namespace ZEB;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Services = FrameworkTest;

// The removing handler stands before the removed one, so an event that walked a stale list would
// still call it and leave an 'x' in the string.
TEST_F(Services, ASafeEventSurvivesHandlersThatThrowOrRemoveTheNext) {
    SafeEvent<> event;
    std::string calls;
    // Kept in a variable because the same handler has to be named twice, once to add it and once
    // to remove it.
    const SafeEvent<>::Handler removed = [&] { calls += 'x'; };
    event += [&] {
        calls += 'a';
        event -= removed;
    };
    event += removed;
    event += [] { throw std::runtime_error("a handler broke"); };
    event += [&] { calls += 'b'; };

    event.Invoke();
    // In the second round the first handler removes something already gone, which has to be
    // harmless. Each round adds "ab", the 'b' coming from behind the handler that throws.
    event.Invoke();
    EXPECT_EQ(calls, "abab");
    EXPECT_EQ(TakeLogged("a handler broke"), 1);
}

TEST_F(Services, AWeightedDrawFollowsItsWeightsAndNeverLeavesTheList) {
    const float lookups[] = {0.25f, 0.5f, 0.9999f}; // The sum of the shares can fall short of 1.
    // The lookups are running totals, and the answer is the first one not below the needle: 0.3 is
    // above 0.25 but not above 0.5, giving 1. A needle of 1 lies above even 0.9999 and must still
    // give the last index, 2, not 3.
    for (const auto& [needle, index] : {std::pair(0.f, 0), {0.3f, 1}, {0.7f, 2}, {1.f, 2}})
        EXPECT_EQ(WeightedRandom::BinarySearch(needle, lookups), index) << needle;
    // Without weights there is no index to give, so a caller has to check for -1 before using the
    // result as a subscript.
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);

    const float weights[] = {1, 0, 3};
    int drawn[3] = {};
    // The weights add up to 4, so index 0 is due a quarter of 4000 draws, 1000. The standard
    // deviation is about 27, which makes the tolerance of 100 wide enough for chance. A weight of
    // 0 must not be drawn even once.
    for (int i = 0; i < 4000; ++i) ++drawn[WeightedRandom::RandomW(weights)];
    EXPECT_NEAR(drawn[0], 1000, 100);
    EXPECT_EQ(drawn[1], 0);
}

TEST_F(Services, ARandomListMadeWithRoomIsEmptyAndHandsOutEachElementOncePerRound) {
    // The number is room to reserve, not a count of elements, so Get finds nothing and answers
    // with an empty string.
    Utility::RandomList<std::string> list(3);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.Get(), "");
    list = Utility::RandomList<std::string>({"a", "b", "c"});
    std::string drawn;
    // Nine draws from three elements are three rounds. The order is random but stays the same from
    // round to round: "bca" would give "bcabcabca".
    for (int i = 0; i < 9; ++i) drawn += list.Get();
    EXPECT_EQ(drawn.substr(0, 3), drawn.substr(3, 3));
    EXPECT_EQ(drawn.substr(0, 3), drawn.substr(6, 3));
    EXPECT_TRUE(std::ranges::is_permutation(drawn.substr(0, 3), std::string("abc")));
}

TEST_F(Services, DelayedCallsEndWithTheSceneUnlessTheyAreUndestroyable) {
    std::string calls;
    int repeats = 0;
    // Both single calls fall due after 3 seconds, and the scene changes before that. The last
    // argument is what lets the second one outlive its scene.
    DelayedCallHandler::Invoke([&] { calls += "bound"; }, 3);
    DelayedCallHandler::Invoke([&] { calls += "lasting"; }, 3, false, true);
    const RoutineHandle repeating = DelayedCallHandler::InvokeRepeating([&] { ++repeats; }, 1, true, true);
    Loader::SwitchToScene("Scene_Day");
    // The first repeat comes after a full interval, so 3.5 seconds hold the calls at 1, 2 and 3.
    // One made at once would bring the count to 4.
    Play(3.5);
    DelayedCallHandler::StopDelayedCall(repeating);
    // Two more seconds would add two repeats if the handle had not stopped the call.
    Play(2);
    EXPECT_EQ(calls, "lasting");
    EXPECT_EQ(repeats, 3);
}

TEST_F(Services, AnalyticsMessagesAreTypedAndTheLastValueOfAKeyWins) {
    using Fields = AnalyticsManager::Fields;
    // Semicolons part the fields and a colon parts key from value. "level:4" replaces "level:3",
    // the space before 1.5 is dropped, the empty field between two semicolons vanishes, and
    // "hello", having no key, is filed under "message".
    EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss("level:3;time: 1.5;mode:easy;level:4;;hello"),
              (Fields{{"level", 4}, {"time", 1.5f}, {"mode", "easy"}, {"message", "hello"}}));

    std::vector<std::string> sent;
    AnalyticsManager::OnLogEvent() += [&](const std::string& name, const Fields& fields) {
        sent.push_back(name + ' ' + AnalyticsManager::ConvertFieldsToString(fields));
    };
    // A name of 41 characters is refused with an error and does not reach the listener, as the
    // single entry in the final check shows.
    AnalyticsManager::Log(std::string(41, 'n'));
    EXPECT_EQ(TakeLogged("Invalid parameter name"), 1);
    // The game mode is appended to the scene's name in the screen event, so mode 2 in Shop is
    // reported as Shop_2.
    AnalyticsManager::game_mode() = 2;
    Loader::SwitchViaEmpty("Shop");
    Settle();
    EXPECT_THAT(sent, testing::ElementsAre("LogScreen message:Shop_2"));
}

TEST_F(Services, MalformedSettingsNameTheField) {
    // A wrong type and an unknown language. Each text comes with the field that the error has to
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"transition_duration": "slow"})", "transition_duration"},
        {R"({"available_languages": ["English", "Elvish"]})", "available_languages"},
    };
    for (const auto& [text, field] : cases) {
        Assets::Override(std::string(ZEBSettings::kAsset), text);
        ZEBSettingsData settings;
        // A malformed value ends in an exception rather than in a false result, so the load is
        // wrapped in a lambda for the matcher to call.
        EXPECT_THAT([&] { Assets::TryLoad(ZEBSettings::kAsset, settings); },
                    ThrowsMessage<FatalError>(HasSubstr(field)));
    }
}

// The groups go by the names of their record; one under another name says so and keeps its default.
TEST_F(Services, AudioGroupsAreReadUnderTheirRecordsNamesAndAStrangeNameIsReported) {
    Assets::Override(std::string(ZEBSettings::kAsset), R"({"audio_groups": [
        {"isMusicLike": true, "isSoloGroup": true, "volume_multiplier": 0.5},
        {"musicLike": true, "volumeMultiplier": 0.25}]})");
    ZEBSettingsData settings;
    ASSERT_TRUE(Assets::TryLoad(ZEBSettings::kAsset, settings));
    // Asserted, since both groups are read by index below.
    ASSERT_EQ(settings.audio_groups.size(), 2u);
    const Audio::AudioGroupSettings& read = settings.audio_groups[0];
    EXPECT_TRUE(read.isMusicLike && read.isSoloGroup);
    EXPECT_EQ(read.volume_multiplier, 0.5f);
    const Audio::AudioGroupSettings& strange = settings.audio_groups[1];
    // The second group's two misspelt names leave the defaults of false and 1, and each name is
    // reported once, hence two messages.
    EXPECT_FALSE(strange.isMusicLike);
    EXPECT_EQ(strange.volume_multiplier, 1);
    EXPECT_EQ(TakeLogged("unknown field"), 2);
}

TEST_F(Services, PathsAreBuiltFromRootPlatformVersionAndLanguage) {
    ZEBSettings::settings().global_bundle_storage_path = "https://example.org/";
    // English alone counts as stored on the device, which is what sends the two languages to
    // different roots below.
    ZEBSettings::settings().localized_local_storage = {Language::English};
    const auto path = [](PathInfo info, Language language) {
        return info.Path(language, "data", "Phone", "12", true);
    };
    // Russian is fetched from the global root, with version 12 in the path. English comes from the
    // local root "data" and has no version in it. Without a language, the local root is used and
    // the name gets no language prefix.
    EXPECT_EQ(path({"main", "_voice"}, Language::Russian), "https://example.org/Phone/12/russian_voice");
    EXPECT_EQ(path({"main", "_voice"}, Language::English), "data/Phone/english_voice");
    EXPECT_EQ(path({"", "cars"}, Language::None), "data/Phone/cars");
}

// The unit is the whole part of the total's logarithm to base 1024 taken as a float, so a total that a float
// rounds up to a gigabyte is counted in gigabytes; the numbers are written in the device's culture.
TEST_F(Services, ByteCountsTakeTheirUnitFromTheLogarithmAndTheCultureFromTheDevice) {
    struct Case {
        const char* language;
        std::int64_t current, total;
        const char* text;
    };
    constexpr std::int64_t kGigabyte = std::int64_t(1) << 30;
    // Both numbers are written in the total's unit: 512 Kb of 1.5 Mb reads 0.5, not 512. A total
    // of 0, which has no logarithm, falls to bytes, and gigabytes are the largest unit, so 1024 of
    // them are not turned into the next one.
    const Case cases[] = {
        {"en", 1536, 3328, "1.5/3.25 Kb"},
        {"en", 512, 1000, "512/1000 b"},
        {"en", 1024, 1024, "1/1 Kb"},
        {"en", 0, 0, "0/0 b"},
        {"en", 1152, 2048, "1.12/2 Kb"}, // halves to even
        {"en", 512 * 1024, 3 * 512 * 1024, "0.5/1.5 Mb"},
        {"ru", 512 * 1024, 3 * 512 * 1024, "0,5/1,5 Mb"},
        {"en", 0, kGigabyte - 1, "0/1 Gb"},
        {"en", kGigabyte, 1024 * kGigabyte, "1/1024 Gb"},
    };
    for (const auto& [language, current, total, text] : cases) {
        Device::Profile().language = language;
        EXPECT_EQ(LoadableObject::BytesToString(current, total), text) << language << " " << total;
    }
}

TEST_F(Services, TheLanguageIsTheSavedOneElseTheNearestToTheDevices) {
    // Belarusian is led to Russian, while Japanese and an unreadable code end at English.
    const std::pair<const char*, Language> cases[] = {{"ru", Language::Russian},
                                                      {"be", Language::Russian},
                                                      {"ja", Language::English},
                                                      {"??", Language::English}};
    for (const auto& [code, language] : cases) {
        // A saved language wins over the device's, so it is cleared before every case.
        Prefs::Delete(Languages::settings_lang_pref);
        Device::Profile().language = code;
        EXPECT_EQ(Languages::DetectLanguage(true), language) << code;
    }
    Languages::SetLanguage(Language::Russian);
    // The language is read again after a new start, which shows that SetLanguage stored it.
    Restart();
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);

    Languages::SetLanguageByName("english"); // names are matched exactly
    EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
    EXPECT_EQ(Languages::GetNextLanguage(), Language::English); // from the last to the first
    Languages::SetLanguageByName("English");
    EXPECT_EQ(Languages::GetLanguage(), Language::English);
    EXPECT_EQ(Languages::GetNextLanguage(), Language::Russian);
    // The chosen language is English throughout this loop, so the answer follows the device's code
    // and not the game's setting.
    for (const auto& [code, muslim] : {std::pair{"tr", true}, {"ar", true}, {"ru", false}}) {
        Device::Profile().language = code;
        EXPECT_EQ(Languages::IsMuslim(), muslim) << code;
    }
}

TEST_F(Services, TimeStampsAndTheIdLastBetweenRuns) {
    // Nothing is stored under this key yet, and the answer is true.
    EXPECT_TRUE(Utils::HasTimePassed("Gift", 1, true));
    Utils::SetCurrentTimeToPref("Gift");
    const std::string id = Utils::GetUID();
    Play(3);
    Restart();
    // In this check and the next, the third argument is the opposite of the expected answer, so
    // the result has to come from the stored stamp. Three seconds have passed: more than two
    // seconds, but less than one of the unit a plain number is counted in.
    EXPECT_TRUE(Utils::HasTimePassed("Gift", std::chrono::seconds(2), false));
    EXPECT_FALSE(Utils::HasTimePassed("Gift", 1, true));
    EXPECT_EQ(Utils::GetUID(), id);
    // The digest's second byte is 01, so a hex writer that dropped leading zeros would fail here.
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// A stamp without its mark holds the device's local ticks, which on a clock three hours east of UTC run three
// hours ahead; a marked one holds UTC, so a change of the clock's zone leaves it the same moment.
TEST_F(Services, AStampWithoutTheLocalMarkIsReadAsTheDevicesOwnTime) {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    Device::Profile().utcOffsetMinutes = 180;
    // Ticks are 100 nanoseconds long and counted from the first day of year 1. Three hours are
    // added for the zone and one taken away, so a reader that took the number for UTC would place
    // it two hours in the future.
    const Ticks anHourAgo = Time::Utc() + minutes(180) - hours(1) - sys_days(year(1) / 1 / 1);
    Prefs::SetString("Gift", std::to_string(anHourAgo.count()));
    // 59 and 61 minutes close in on the hour from both sides.
    EXPECT_TRUE(Utils::HasTimePassed("Gift", minutes(59), false));
    EXPECT_FALSE(Utils::HasTimePassed("Gift", minutes(61), true));

    Utils::SetCurrentTimeToPref("Gift");
    // The zone jumps by eight hours, from +180 to -300 minutes, while just three seconds go by. A
    // stamp kept in local time would fail one of the two checks.
    Device::Profile().utcOffsetMinutes = -300;
    Play(3);
    EXPECT_TRUE(Utils::HasTimePassed("Gift", seconds(2), false));
    EXPECT_FALSE(Utils::HasTimePassed("Gift", seconds(4), true));
}

TEST_F(Services, ASafeAreaFollowsTheNotch) {
    const Pane area = ScreenCanvas("Screen").Group("Area");
    area->Add<ZEB::Utility::SafeAreaContainer>()->ignoreY = true;
    // A left inset of 128 on a screen 1280 wide moves the left anchor to 0.1. The top inset has to
    // leave the anchors alone, because ignoreY is set.
    Device::Profile().safeArea = {.left = 128, .top = 50};
    Frames(2);
    EXPECT_THAT(area->Get<UiRect>()->anchorMin, IsNear(Vec2(0.1f, 0), 1e-4f));
    EXPECT_THAT(area->Get<UiRect>()->anchorMax, IsNear(Vec2(1, 1), 1e-4f));
}

TEST_F(Services, TheAdTypesAreAllOrTheLeastAndKeptSoAcrossLaunches) {
    using enum ADS::AdTypeFlags;
    using ADS::Core::AdsInterop;
    EXPECT_EQ(AdsInterop::enabledAds(), Everything);
    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    int changes = 0;
    const auto count = [&](ADS::AdTypeFlags) { ++changes; };
    AdsInterop::OnEnabledAdsChanged() += count;
    // Setting the value already in force must not raise the event. The change to None below raises
    // it once.
    AdsInterop::SetEnabledAds(Everything);
    EXPECT_EQ(changes, 0);
    AdsInterop::SetEnabledAds(None);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
    Frames(2);
    Restart();
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Prefs::GetInt(AdsInterop::enabledAdTypesInPrefs, -1), 0);
    EXPECT_EQ(AdsInterop::enabledAds(), None);

    Prefs::SetInt(AdsInterop::enabledAdTypesInPrefs, static_cast<int>(Interstitial | Rewarded));
    Restart();
    EXPECT_EQ(AdsInterop::enabledAds(), Everything); // any stored choice above none is all of them
    // All types are still enabled at this point, so the refusal comes from the platform.
    Device::Profile().platform = Platform::Desktop;
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

TEST_F(Services, TurningTheScreenIsReportedOnlyWhereItMayTurnBothWays) {
    int turns = 0;
    const SafeEvent<>::Handler count = [&] { ++turns; }; // one handler, so that it can be removed
    OrientationMonitor::OnOrientationChanged() += count; // landscape only: not taken
    // Whether a handler is taken is decided when it is added, so the display has to allow portrait
    // before the second attempt.
    Display::Get().rotatesToPortrait = true;
    OrientationMonitor::OnOrientationChanged() += count;
    EXPECT_TRUE(OrientationMonitor::IsLandscape());
    Display::Get().size = {720, 1280};
    Frames(2);
    // Were the first, refused handler in the list as well, one turn would count as two.
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
    OrientationMonitor::OnOrientationChanged() -= count;
    // Turning back after the removal must leave the count at 1.
    Display::Get().size = {1280, 720};
    Frames(2);
    EXPECT_EQ(turns, 1);
}

} // namespace
