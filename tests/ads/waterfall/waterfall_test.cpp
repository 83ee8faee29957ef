/*
 * Runs the ads waterfall against a scripted mediation network and checks which unit wins, when an
 * ad counts as ended and how bad configuration is handled. A test gives its remote values as JSON
 * text to `LaunchWith` or `Start`. These keep the text in the fixture, where `BeforeLaunch` picks
 * it up and installs the services. `Start` then sets the prices, waits for the controller and lets
 * the first loads finish. From there a test asks the controller for an ad, ends it through the
 * network, and reads the load counts, the floors and the log.
 */
#include "ads/placement/ads_custom_manager.h"
#include "ads/placement/gadsme_ads_manager.h"
#include "ads/placement/jep_ads.h"
#include "ads/waterfall/config/remote_config_manager.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "outside/analytics/local_analytics.h"
#include "outside/attribution/local_attribution.h"
#include "outside/billboards/local_billboards.h"
#include "outside/remote_config/local_remote_settings.h"
#include "outside/service.h"
#include "support/engine_test.h"

using namespace JEP::Waterfall;

namespace {

// A network that pays what the test says for each unit, at once, and has no ad for the other units. It never
// answers for the unit "mute".
struct ScriptedNetwork final : Mediation {
    // Answers inside the call, so the start-up has the network's word before `Initialise` returns.
    void Initialise(const std::vector<std::string>&) override { initialised(Consent()); }
    AdConsent Consent() const override { return {}; }
    void SetParameter(const std::string&, const std::string&) override {}
    void SetUnitParameter(AdKind, const std::string& unit, const std::string& key,
                          const std::string& value) override {
        // Only the key that `RemoteValues` names as `FloorPriceKey` is kept, and the last floor
        // set for a unit replaces the one before.
        if (key == "floor") floors[unit] = std::stof(value);
    }
    // Events are raised before `Load` returns, so a caller must be ready to be answered while it
    // is still inside its own request. For "mute" the call returns without any event, which leaves
    // the caller to its time limit.
    void Load(AdKind kind, const std::string& unit) override {
        // Counted before the outcome is known, so attempts that throw, fail or stay unanswered are
        // in the number too.
        ++loads[unit];
        if (broken) throw std::runtime_error("the network broke");
        if (unit == "mute") return;
        // The price list is read at each load. A test can therefore change it between two scans,
        // and an ad that is already in `ready` keeps the price it was loaded with.
        if (!pays.contains(unit)) return Events(kind).loadFailed(unit, {"NoFill", ""});
        ready[unit] = std::make_shared<LoadedAd>(LoadedAd{unit, "Scripted", "", pays[unit]});
        Events(kind).loaded(unit, ready[unit]);
    }
    bool IsReady(AdKind, const std::string& unit) const override { return ready.contains(unit); }
    // Takes the ad out of `ready`, so the unit has to be loaded again before it can show once
    // more. The unit must be ready: `extract` gives an empty node for an unknown one, and that has
    // no `mapped()`. No event tells that the ad came up.
    void Show(AdKind kind, const std::string& unit) override {
        showing = ready.extract(unit).mapped();
        showingKind = kind;
    }
    void CreateBanner(const std::string& unit, BannerPosition, bool) override { Load(AdKind::Banner, unit); }
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void MoveBanner(const std::string&, BannerPosition) override {}
    void SetBannerLook(const std::string&, int, Color) override {}

    // Gives the unit that was on screen.
    std::string Close(bool rewarded = false) {
        // The screen is cleared before the handlers run, so a handler that shows another ad is not
        // undone here, and a second `Close` gives "none".
        const AdPtr ad = std::exchange(showing, nullptr);
        if (!ad) return "none";
        // The reward is told before the close, so this network never gives the two in the other
        // order.
        if (rewarded) Events(showingKind).rewardEarned(ad->unitId, ad);
        Events(showingKind).hidden(ad->unitId, ad);
        return ad->unitId;
    }

    // Being in the map is what makes a unit fill; the number is only the price of its ad.
    std::map<std::string, double> pays;
    std::map<std::string, float> floors;
    std::map<std::string, int> loads;
    std::map<std::string, AdPtr> ready;
    AdPtr showing;
    AdKind showingKind{};
    bool broken = false;
};

// Builds a whole remote record. `pauseMs` is the delay after a success and after a failure alike,
// and `interstitials` is pasted in as raw JSON members, so it must be written as such. Doubled
// braces come out of `fmt::format` as single ones.
std::string RemoteValues(int pauseMs, std::string_view version = "1.0.9",
                         std::string_view interstitials = R"("dear": 4, "cheap": 1)") {
    const auto format = [&](std::string_view units) {
        return fmt::format(
            R"({{"country": {{"default": {{{0}}}}}, "scan_delay_success_ms": {1}, "scan_delay_fail_ms": {1}}})",
            units, pauseMs);
    };
    return fmt::format(
        R"({{"WaterFallConfig_1_0_9": {{"PackageVersion": "{}", "AdsMult": 2, "FloorPriceKey": "floor",
        "InterstitialCooldownSeconds": 20, "Formats": {{"Interstitial": {}, "Rewarded": {}, "Banner": {}}}}}}})",
        version, format(interstitials), format(R"("video": 1)"), format(R"("strip": 1)"));
}

class Waterfall : public EngineTest {
protected:
    GameDefinition Game() override {
        return {.scenes = {{"Ads", [] {
                                const Ref<Object> ads = Object::Create("Ads");
                                ads->Add<JEPAds>();
                                ads->Add<GadsmeAdsManager>();
                                ads->Add<AdsCustomManager>();
                            }}}};
    }

    // Launches nothing: the remote values have to be chosen first, so a test launches by itself
    // through `LaunchWith` or `Start`.
    void SetUp() override {}

    void BeforeLaunch() override {
        Assets::Override("outside/remote_values.json", remoteValues_);
        InstallService<AnalyticsService>(std::make_unique<LocalAnalytics>());
        InstallService<RemoteSettings>(std::make_unique<LocalRemoteSettings>());
        InstallService<AttributionService>(std::make_unique<LocalAttribution>());
        InstallService<BillboardService>(std::make_unique<LocalBillboards>());
        // The service keeps the ownership and `network` only points at it. Each launch installs a
        // new network, so counts and prices from an earlier launch are gone.
        network =
            &static_cast<ScriptedNetwork&>(InstallService<Mediation>(std::make_unique<ScriptedNetwork>()));
    }

    void LaunchWith(std::string remoteValues = RemoteValues(500)) {
        remoteValues_ = std::move(remoteValues);
        Launch();
    }

    // The prices can be set only after the launch, as that is what creates the network. The two
    // seconds at the end leave room for several scans at the default pause of 500 ms.
    void Start(std::map<std::string, double> pays, std::string remoteValues = RemoteValues(500)) {
        LaunchWith(std::move(remoteValues));
        network->pays = std::move(pays);
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(PlayUntil([] { return JEPAds::JepController() && JEPAds::JepController()->IsInited(); }));
        Play(2);
    }

    // Needs a controller to exist, which `Start` waits for and `LaunchWith` does not.
    static WaterfallController& Ads() { return *JEPAds::JepController(); }

    ScriptedNetwork* network = nullptr;

private:
    std::string remoteValues_;
};

TEST_F(Waterfall, TheBestPayingUnitShowsAndThenAsksForMore) {
    Start({{"dear", 5}, {"cheap", 8}});
    EXPECT_EQ(network->loads["cheap"], 1); // An ad in hand is not loaded again.
    Ads().ShowInterstitial();
    EXPECT_EQ(network->Close(), "cheap");

    Play(2);
    // "cheap" won with 8 against 5 and was shown, so its next floor is its configured 1 times the
    // `AdsMult` of 2. "dear" was not shown and keeps its configured 4.
    EXPECT_EQ(network->floors["cheap"], 2);
    EXPECT_EQ(network->floors["dear"], 4);
}

// The cooldown is 20 s and counts from the rewarded ad. At 19 s the interstitial is refused, at 21
// s it shows, so exactly one refusal is heard.
TEST_F(Waterfall, AnyFullscreenAdStartsTheInterstitialsCooldown) {
    Start({{"cheap", 1}, {"video", 1}});
    Ads().TryShowRewardedAd({});
    network->Close(true);

    int refused = 0;
    Play(19);
    Ads().ShowInterstitial({}, [&] { ++refused; });
    EXPECT_EQ(network->Close(), "none");
    Play(2);
    Ads().ShowInterstitial({}, [&] { ++refused; });
    EXPECT_EQ(network->Close(), "cheap");
    EXPECT_EQ(refused, 1);
}

TEST_F(Waterfall, ARewardedRequestIsAnsweredExactlyOnce) {
    Start({{"video", 1}});
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[&] { network->Close(true); }, "earned"},
        {[&] { network->Close(false); }, "failed"},
        {[&] { network->Events(AdKind::Rewarded).displayFailed("video", {"Broken", ""}); }, "failed"},
    };
    // Answers are appended to one string, so a second answer would show as "earnedfailed" or the
    // like. The three seconds after each ending give a late answer time to come, and let the next
    // ad load for the following round.
    for (const auto& [end, expected] : endings) {
        std::string answer;
        Ads().TryShowRewardedAd([&] { answer += "earned"; }, [&] { answer += "failed"; });
        EXPECT_EQ(answer, "");
        end();
        Play(3);
        EXPECT_EQ(answer, expected);
    }
}

TEST_F(Waterfall, ALoopWithoutPausesLoadsOnceAFrameAtMostAndOutlivesAThrowingNetwork) {
    Start({}, RemoteValues(0));
    network->loads.clear();
    network->broken = true;
    Frames(10);
    // At least two loads show that the loop went on after the first throw; at most ten, one for
    // each frame, show that it yields even with a pause of zero.
    EXPECT_THAT(network->loads["dear"], testing::AllOf(testing::Ge(2), testing::Le(10)));
    TakeLogged("the network broke");

    network->broken = false;
    network->pays["dear"] = 5;
    EXPECT_TRUE(PlayUntil([] { return Ads().IsInterstitialAdAvailable(); }, 1));
}

TEST_F(Waterfall, ABadRemoteRecordGivesWayToThePackagedOne) {
    const std::string cases[] = {
        "",
        "[1, 2]",
        std::string(100'000, '['),
        R"({"WaterFallConfig_1_0_9": "{broken"})",
        R"({"WaterFallConfig_1_0_9": {"PackageVersion": "1.0.9"}})",
        RemoteValues(500, "0.1"),
    };
    for (const std::string& text : cases) {
        Start({{"interstitial-any", 1}}, text);
        // None of the texts names "interstitial-any", and it is the only unit that pays, so an
        // available ad can come only from the packaged record.
        EXPECT_TRUE(Ads().IsInterstitialAdAvailable()) << text.substr(0, 60);
        EXPECT_GT(TakeLogged("FAIL"), 0);
        TakeLogged("");
        Quit();
    }
}

TEST_F(Waterfall, AnAdShownWhileAnotherUnitTookTheLeadIsLoadedAgain) {
    Start({{"dear", 5}}, RemoteValues(500, "1.0.9", R"("dear": 4, "free": 0)"));
    Ads().ShowInterstitial(); // and the network never says that it closed
    network->pays["free"] = 9;
    Play(2);
    ASSERT_EQ(Ads().WinningInterstitialAdUnitId, "free");
    // Makes the next request for "free" fail. Once the waterfall starts over, "dear" is the only
    // unit left that can win.
    network->pays.erase("free");
    app->SetPaused(true);
    Frames();
    app->SetPaused(false);
    EXPECT_EQ(TakeLogged("app resumed while fullscreen ad was showing"), 1);
    EXPECT_TRUE(PlayUntil([] { return Ads().IsInterstitialAdAvailable(); }, 5));
    EXPECT_EQ(Ads().WinningInterstitialAdUnitId, "dear");
    // One load at the start and one after the resume: the ad that was shown is spent, although
    // another unit was leading when it was given up.
    EXPECT_EQ(network->loads["dear"], 2);
}

// An ad that never says that it has gone ends as its window gives the game its focus back. One that never
// took the focus ends once the game has had it for a while with the ad counting as on screen: time under an
// ad's window does not count.
TEST_F(Waterfall, AnAdThatNeverSaysItHasGoneEndsWithItsWindowOrOnceTheGameHasHadItsFocusForAWhile) {
    Start({{"dear", 5}});
    std::vector<AdEnd> ends;
    Ads().OnFullscreenAdEnded += [&](const AdEnding& ending) { ends.push_back(ending.how); };
    for (const bool covered : {true, false}) {
        Ads().ShowInterstitial(); // and the network never says that it closed
        // The cover lasts as long as this object, so `reset` is the moment when the game gets its
        // focus back. The covered round then expects the end at once, without playing another
        // frame.
        std::optional<Application::Cover> window;
        if (covered) window.emplace();
        Play(covered ? 60 : WaterfallController::kLongestFocusWhileAdUnreported - 0.5);
        EXPECT_TRUE(Ads().IsFullscreenAdShowing()) << covered;
        window.reset();
        if (!covered) Play(1);
        EXPECT_FALSE(Ads().IsFullscreenAdShowing()) << covered;
        // The second round needs a fresh ad and the 20 s cooldown from the first one to be over.
        ASSERT_TRUE(PlayUntil(
            [] { return Ads().IsInterstitialAdAvailable() && !Ads().IsInterstitialCooldownActive(); }, 30))
            << covered;
    }
    EXPECT_THAT(ends, testing::ElementsAre(AdEnd::WindowGone, AdEnd::NoWord));
    EXPECT_EQ(TakeLogged("window has gone before any word"), 1);
    EXPECT_EQ(TakeLogged("No word from the network"), 1);
}

TEST_F(Waterfall, AnAttemptThatTheNetworkNeverAnswersEndsAtTheTimeLimit) {
    Start({}, RemoteValues(500, "1.0.9", R"("mute": 0)"));
    EXPECT_EQ(TakeLogged("Cancellation requested for mute."), 0);
    Play(30);
    EXPECT_EQ(TakeLogged("Cancellation requested for mute."), 1);
    // The second load shows that the loop moved on after the limit. The count also shows that the
    // first attempt was left to wait and not repeated meanwhile.
    EXPECT_EQ(network->loads["mute"], 2);
    // The wait was completed with none, and that is no failure of its own.
    EXPECT_EQ(TakeLogged("Cancelled while loading"), 0);

    // A list without one usable unit starts no loop, and the waterfall does not count as running.
    Quit();
    Start({}, RemoteValues(500, "1.0.9", R"("": 1)"));
    EXPECT_FALSE(Ads().InterstitialHandler->IsRunActive());
    // Each format runs on its own list, so an interstitial list without a usable unit does not
    // hold back the rewarded ads.
    EXPECT_TRUE(Ads().RewardedHandler->IsRunActive());
}

// Of the start-up, only the wait for the network is cancelled: further on, it just ends where it stands.
TEST_F(Waterfall, ATeardownCancelsTheStartUpOnlyWhileItWaitsForTheNetwork) {
    for (const bool online : {false, true}) {
        LaunchWith();
        // Without a connection the start-up is still waiting when `Quit` comes two frames later,
        // and that wait is what gets cancelled. The teardown itself must complete in both rounds.
        if (!online) Device::Profile().reachability = Reachability::None;
        Frames(2);
        Quit();
        EXPECT_EQ(TakeLogged("[JEP.Waterfall] TryInitializeMaxSdkAsync cancelled."), online ? 0 : 1)
            << online;
        EXPECT_EQ(TakeLogged("WaterfallBootstrap.Teardown completed."), 1) << online;
        TakeLogged("");
    }
}

// Asked for before the ads have started, the banner is refused for want of a configuration, and comes all
// the same with the start.
TEST_F(Waterfall, ABannerAskedForBeforeTheStartComesWithIt) {
    LaunchWith();
    Frames();
    AdsCustomManager::instance()->ShowBanner();
    EXPECT_EQ(TakeLogged("[JEP.Waterfall] Config is not initialized. Cannot request banner."), 1);
    network->pays = {{"strip", 1}};
    EXPECT_TRUE(PlayUntil([] { return Ads().IsBannerAdAvailable(); }, 10));
}

TEST_F(Waterfall, ARecordThatIsNoJsonIsToldFromOneThatDoesNotFit) {
    const struct {
        std::string value;
        const char* result;
    } cases[] = {
        {R"("{broken")", "result=json_exception"},
        {R"("null")", "result=null"},
        {R"({"PackageVersion": 1.0})", "result=exception"},
        {R"({"Formats": {"Interstitial": {"time_limit_ms": null}}})", "result=exception"},
    };
    // The text around the value stays valid JSON, so only the record inside can fail. The first
    // two values are JSON strings whose content is parsed in turn: "{broken" is no JSON, and
    // "null" is valid but holds nothing. The other two parse well but have a member of the wrong
    // type.
    for (const auto& [value, result] : cases) {
        Start({{"interstitial-any", 1}}, fmt::format(R"({{"WaterFallConfig_1_0_9": {}}})", value));
        EXPECT_EQ(TakeLogged(fmt::format("stage=parse | key=WaterFallConfig_1_0_9 | {}", result)), 1)
            << value;
        TakeLogged("");
        Quit();
    }
}

TEST_F(Waterfall, ACountryWithTooManyUnitsIsLeftOutAlone) {
    std::string crowd;
    // Counting up to and including the limit of 64 gives 65 units, and "last", which also closes
    // the list after the trailing comma, makes the 66 in the log.
    for (std::size_t unit = 0; unit <= RemoteParams::kMaxUnitsPerCountry; ++unit)
        crowd += fmt::format(R"("crowd{}": 1, )", unit);
    const std::string format = fmt::format(
        R"({{"country": {{"US": {{{}"last": 1}}, "default": {{"dear": 4}}}}, "scan_delay_fail_ms": 500}})",
        crowd);
    Start({{"dear", 5}}, fmt::format(R"({{"WaterFallConfig_1_0_9": {{"PackageVersion": "1.0.9", "AdsMult": 1,
        "Formats": {{"Interstitial": {}}}}}}})",
                                     format));
    EXPECT_EQ(TakeLogged("stage=validate | country=US | units=66 | limit=64 | reason=too_many_units"), 1);
    EXPECT_TRUE(Ads().IsInterstitialAdAvailable());
    EXPECT_EQ(network->loads["crowd0"], 0);
    // The record has only the interstitial format, so the rewarded and the banner requests are
    // each turned down once.
    EXPECT_EQ(TakeLogged("is null. Cannot request"), 2);
}

TEST_F(Waterfall, ThePlayersAdvertisingIdIsWrittenNowhere) {
    Start({});
    Play(5);
    const auto id = ServiceSettings("attribution")["advertisingId"].As<std::string>();
    // Shows that attribution data did reach the log, so finding no id there means that it was left
    // out, not that nothing was written.
    EXPECT_GT(TakeLogged("Attribution data: key [ad_network]"), 0);
    EXPECT_EQ(TakeLogged(id), 0);
    for (const Json& event : LocalAnalytics::JournalIn(Application::DataDir()).ReadAll())
        EXPECT_THAT(event.Dump(), testing::Not(testing::HasSubstr(id)));
}

} // namespace
