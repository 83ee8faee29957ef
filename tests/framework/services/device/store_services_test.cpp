/*
 * Tests the services that depend on the network state, the phone's plugins and the store's web
 * pages. StoreServicesTest installs a local phone whose behaviour is set through JSON and directs
 * both store hosts to the test server. Opened links and finished callbacks append words to the
 * shared notes string, so one comparison checks both what happened and in which order. The listing
 * tests follow application data from a served page into the cache, across restarts, and back to
 * the listing shipped with the game when the cache cannot be read.
 */
#include "content/screens/service_screens.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/device/in_app_review.h"
#include "framework/services/device/in_app_update.h"
#include "framework/services/device/no_internet_plug.h"
#include "framework/services/device/store_pages.h"
#include "framework/services/device/store_requests.h"
#include "framework/services/device/wait_allow_internet.h"
#include "outside/phone/local_phone.h"
#include "support/web/test_server.h"

namespace {

using namespace ZEB;
using namespace ZEB::Services;

// Each part of this page exercises a parsing rule checked in the listing test. Of two pictures the
// w240 one is taken; the name loses its inner tag and its entity, giving "Gearyard"; "shot 2x"
// becomes "shot"; and the description of 120 letters is cut to 95 plus "...".
const std::string kPage =
    R"(<html><img src="small=w48"><img src="icon=w240"><h1 itemprop="name"><b>Gear&#39;yard</b>
    <a href="/store/apps/dev?id=5"><i data-screenshot-item-index=0 srcset="shot 2x">
    <meta itemprop="description" content=")" +
    std::string(120, 'd') + R"("><p>Current Version</p><p>12.3</p>)";

class StoreServicesTest : public WebTest {
protected:
    void BeforeLaunch() override {
        WebTest::BeforeLaunch();
        RegisterServiceScreens();
        InstallService<PhoneBridge>(std::make_unique<LocalPhone>());
        // Opening a link merely leaves a mark. The trailing space keeps it apart from the next
        // word, so a store opened before the callback reads "store done".
        Device::System().openLink = [this](const std::string&) { notes += "store "; };
        ZEBSettings::settings().android_store_host = ZEBSettings::settings().ios_lookup_host = server.Url();
    }

    static void Phone(std::string_view settings) {
        Device::Profile().services.Set("phone", Json::Parse(settings));
    }

    // Turns the callback into a plain return value. The optional tells whether the callback ran,
    // while the pointer inside may be null, which is how a failed refresh is reported.
    ApplicationInfoPtr Update(bool force) {
        std::optional<ApplicationInfoPtr> answer;
        ApplicationInfo::UpdateCurrent([&](const ApplicationInfoPtr& info) { answer = info; }, force);
        EXPECT_TRUE(Await([&] { return answer.has_value(); }));
        return answer.value();
    }

    std::string notes;
};

// Its check belongs to the plug itself, so one that outlives scene changes keeps checking after them.
TEST_F(StoreServicesTest, APlugThatOutlivesTheSceneGoesOnChecking) {
    // The plug is a child of the kept object, so both survive the scene change. The network
    // returns only after the new scene is in place, so hiding the plug takes a check made after
    // the change.
    const Ref<Object> watch = Object::Create("Watch"), plug = watch->AddChild("Offline");
    watch->KeepAcrossScenes();
    watch->Add<Utility::NoInternetPlug>()->plug = plug;
    Device::Profile().reachability = Reachability::None;
    Play(1.1);
    EXPECT_TRUE(plug->Active());
    World::Load(World::ActiveScene()->Name());
    Frames(2);
    Device::Profile().reachability = Reachability::Wifi;
    Play(1.1);
    EXPECT_FALSE(plug->Active());
}

TEST_F(StoreServicesTest, OnMobileDataThePlayerDecidesWhetherToWaitForWiFi) {
    NetworkReachabilityHandler::isUseWiFiOnly() = true;
    const Ref<Object> plug = Object::Create("Offline");
    Object::Create("Watch")->Add<Utility::NoInternetPlug>()->plug = plug;
    Device::Profile().reachability = Reachability::Carrier;
    // The plug stays hidden on mobile data in both rounds, as there is a connection. Accepting
    // with the toggle on leaves the routine waiting, so its handle is still true; accepting with
    // it off lets the routine finish.
    for (const bool wiFiOnly : {true, false}) {
        const RoutineHandle wait =
            CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading(), false);
        Play(1.1);
        EXPECT_FALSE(plug->Active());
        WarningPanel::Instance()->toggle->SetOn(wiFiOnly);
        WarningPanel::Instance()->accept_button->clicked();
        Play(1);
        EXPECT_FALSE(WarningPanel::IsShown());
        EXPECT_EQ(bool(wait), wiFiOnly);
    }
    Device::Profile().reachability = Reachability::None;
    Play(1.1);
    EXPECT_TRUE(plug->Active());
}

TEST_F(StoreServicesTest, AReviewThatFailsOpensTheStoreInstead) {
    // Only the first element names its type, and the list's type is deduced from it, so it has to
    // stay spelled out. In both failing rounds the store must open before the callback, and the
    // callback must come even so.
    for (const auto& [phone, expected] :
         {std::pair{"{}", "done"},
          {R"({"reviewFails": true})", "store done"},
          {R"({"missingPlugins": ["com.zebplugins.review.AppReviewBridge"]})", "store done"}}) {
        Phone(phone);
        notes.clear();
        std::make_shared<InAppReviewAndroid>([this] { notes += "done"; })->launch();
        EXPECT_TRUE(WarningPanel::IsShown());
        Play(1);
        EXPECT_EQ(notes, expected);
        EXPECT_FALSE(WarningPanel::IsShown());
    }
    // Counted over all three rounds: of the two failures, just one logs this line.
    EXPECT_EQ(TakeLogged("Launch In-App review failed"), 1);
}

TEST_F(StoreServicesTest, AnUpdateReportsItsDownloadAndNeverHoldsUpWithoutItsPlugin) {
    const auto check = [] {
        const auto unit = std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>());
        CoroutineHandler::Start(unit->GetEnumerator(), false);
        return unit;
    };
    // 2097152 bytes are 2 * 1024 * 1024, so half of the download reads "1/2 Mb". The comparison
    // with 0.5f is exact, which requires the phone's download to stop at precisely half on its
    // way.
    Phone(R"({"updateBytes": 2097152})");
    const auto unit = check();
    ASSERT_TRUE(PlayUntil([&] { return unit->progress() == 0.5f; }));
    EXPECT_EQ(unit->GetProgressBytesString(), "1/2 Mb");
    EXPECT_TRUE(PlayUntil([&] { return unit->isDone(); }));
    // An update of zero bytes must give a progress of 0. A plain 0 / 0 in floating point would be
    // NaN, which is not equal to 0 and would fail the check.
    unit->OnBeginLoadUpdate(0);
    unit->OnLoadProgressChanged(0);
    EXPECT_EQ(unit->progress(), 0);

    Phone(R"({"missingPlugins": ["com.zebplugins.appupdate.AppUpdateBridge"]})");
    // No frame is played between the start and this check, so without its plugin the unit has to
    // finish within the call that starts it.
    EXPECT_TRUE(check()->isDone());
    EXPECT_EQ(TakeLogged("Check app version"), 1);
}

TEST_F(StoreServicesTest, TheListingIsFetchedOnceInTwoDaysAndOutlivesBadAnswers) {
    server.Serve("/store/apps/details", {kPage});
    // This request is not waited for, so the forced one follows while it is still open. Both
    // callbacks are answered, yet the server counts one hit even after the restart: the second
    // call joined the first, and the next session used the saved listing.
    ApplicationInfo::UpdateCurrent([this](const ApplicationInfoPtr&) { notes += "first"; }, false);
    Update(true);
    EXPECT_EQ(notes, "first");
    Restart();
    EXPECT_THAT(*Update(false), testing::FieldsAre("icon=w240", testing::ElementsAre("shot"), "Gearyard",
                                                   std::string(95, 'd') + "...", "", "store/apps/dev?id=5",
                                                   "12.3", Device::kAppId, false));
    EXPECT_EQ(server.Hits("/store/apps/details"), 1);

    // The three failures are an error status, an empty page, and the good page followed by 400000
    // spaces, which is refused for its length alone. Each gives the caller null, while the current
    // listing keeps version 12.3.
    for (const auto& [answer, logged] :
         {std::pair<TestServer::Answer, const char*>{{"", 500}, "Load Application Page error"},
          {{""}, "loaded empty data"},
          {{kPage + std::string(400000, ' ')}, "Parse wrong Applciation page"}}) {
        server.Serve("/store/apps/details", answer);
        EXPECT_FALSE(Update(true));
        EXPECT_EQ(TakeLogged(logged), 1);
        EXPECT_EQ(ApplicationInfo::GetCurrent()->version, "12.3");
    }

    // The broken file is written before the restart, so that the new session has to read it from
    // disk. The listing then comes from the game's own asset, recognisable by its version 1.0.
    ASSERT_TRUE(WriteFile(Application::CacheDir() / "AppStoreInfo.json", "{"));
    Restart();
    Assets::Override("AndroidAppStoreInfo.json", R"({"version": "1.0"})");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->version, "1.0");
    EXPECT_EQ(TakeLogged("Read AppStore Info from Cache"), 1);
}

// It goes to the game's own folder, which outlives the cache; where it cannot go, that is said.
TEST_F(StoreServicesTest, APageThatCannotBeReadIsKeptInTheGamesFolder) {
    const std::filesystem::path kept = Application::DataDir() / "LastPageAdContent.data";
    server.Serve("/store/apps/details", {"<html>no picture</html>"});
    EXPECT_FALSE(Update(true));
    EXPECT_EQ(TakeLogged("Parse wrong Applciation page"), 1);
    EXPECT_EQ(ReadFile(kept), "<html>no picture</html>");
    EXPECT_FALSE(std::filesystem::exists(Application::CacheDir() / "LastPageAdContent.data"));

    // A directory under the same name makes writing the file impossible, which forces the second
    // message. The file from the first part has to be removed before the directory can be created.
    std::filesystem::remove(kept);
    std::filesystem::create_directory(kept);
    EXPECT_FALSE(Update(true));
    EXPECT_EQ(TakeLogged("Parse wrong Applciation page"), 1);
    EXPECT_EQ(TakeLogged("The store page that could not be read was not kept either: " + kept.string()), 1);
}

// Each store's listing comes with the game, so its own page opens on either phone before any refresh.
TEST_F(StoreServicesTest, TheGameCarriesItsListingForEachStore) {
    // These checks read the listing files that ship with the game. Their identifier, name and
    // version must equal the device constants, so raising the app version means updating both
    // listings too.
    for (const auto& [platform, page] :
         {std::pair{Platform::Android,
                    "market://details?id=org.gearyard.game&referrer=utm_source%3DOpenSelf"},
          {Platform::IOS, "itms-apps://app/id6500000001"}}) {
        Restart();
        Device::Profile().platform = platform;
        const ApplicationInfoPtr listing = ApplicationInfo::GetCurrentFromResources(platform);
        ASSERT_TRUE(listing);
        EXPECT_EQ(listing->bundleId, Device::kAppId);
        EXPECT_EQ(listing->trackName, Device::kProductName);
        EXPECT_EQ(listing->version, Device::AppVersion());
        EXPECT_THAT(ConstSettings::GetApplicationMarketURL(), testing::StartsWith(page));
        notes.clear();
        InAppReview::OpenBrowser();
        EXPECT_EQ(notes, "store ");
    }
}

TEST_F(StoreServicesTest, TheLookupGivesTheAliasAndAnAccountItsFirstApp) {
    Device::Profile().platform = Platform::IOS;
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "6500000001"); // from the listing that the game carries
    // The served trackId is a number larger than 32 bits can hold, and it must come back digit for
    // digit as the alias. Doubled braces are how fmt writes a single one.
    server.Serve(
        "/us/lookup",
        {fmt::format(R"({{"results": [{{"trackId": 9876543210, "artistId": "4", "bundleId": "{}"}}]}})",
                     Device::kAppId)});
    Update(true);
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "9876543210");

    const std::string link = R"( <a href="/store/apps/details?id=org.app">)";
    // The padding is part of the test: the same link without it yields no app, as checked below.
    // The callback reads id.value(), which throws if the page gave no app.
    server.Serve("/store/apps/dev", {std::string(190000, ' ') + link + std::string(20000, ' ')});
    const RoutineHandle request =
        AccountInfo{Platform::Android, [this](const auto& id) { notes = id.value(); }}.LoadMostImportantApp(
            "store/apps/dev?id=5");
    ASSERT_TRUE(Await([&] { return !request; }));
    EXPECT_EQ(notes, "org.app");
    EXPECT_FALSE(StorePages::FirstAndroidApp(link));
    // The iOS page is padded in the same way, and its id is found between HTML-escaped quotes.
    EXPECT_EQ(
        StorePages::FirstIosApp(std::string(15001, ' ') + "host/us/app/&quot;targetId&quot;:&quot;7&quot;" +
                                    std::string(85000, ' '),
                                "host"),
        "7");
}

} // namespace
