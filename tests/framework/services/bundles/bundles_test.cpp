/*
 * Tests how asset bundles are downloaded, cached, unloaded and replaced, using a test server whose
 * answers can fail, be cut short or stall. BundleTest points the bundle settings at that server
 * and gathers the download events in reports. BundleLoaderTest drives a single LoadAssetBundle
 * through Start() and Arrives(), while BundleServiceTest publishes bundle folders and plays
 * start-up, scene changes and language changes over them. The settings text has to be in place
 * before BeforeLaunch() reads it. Results are checked together with server hits and logged lines,
 * which tell a download from a read out of the cache.
 */
#include "content/screens/service_screens.h"
#include "content/sounds/studio/recording.h"
#include "engine/bundles/bundle_cache.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/graphics/picture_file.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/bundles/bundle_widgets.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/device/wait_allow_internet.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/localization/sliding_panel.h"
#include "support/touches.h"
#include "support/web/test_server.h"

namespace {

using namespace ZEB;
using namespace ZEB::AssetBundles;
using namespace ZEB::Localization;
using SceneManagement::SceneLoaderBase;
using testing::ElementsAre;
using Answer = TestServer::Answer;

// Shared ground for both fixtures below. bundleSettings replaces the manager's settings asset at
// launch, so a test that wants other settings must change the string before launching or
// restarting.
class BundleTest : public WebTest {
protected:
    void BeforeLaunch() override {
        WebTest::BeforeLaunch();
        Assets::Override(std::string(BundlesManager::kAsset), bundleSettings);
        ZEBSettingsData& settings = ZEBSettings::settings();
        settings.asset_bundle_storage_enabled = true;
        settings.global_bundle_storage_path = server.Url("/main/");
        settings.custom_global_assets_version = 12;
        settings.asset_bundle_request_timeout = 10000; // The virtual clock runs far ahead of the sockets.
        RegisterServiceScreens();
        // Keeps the value of the first field of each "DownloadFromServer" event and drops other
        // events. That field has to hold a string, since std::get throws on another type.
        AnalyticsManager::OnLogEvent() +=
            [this](const std::string& name, const AnalyticsManager::Fields& fields) {
                if (name == "DownloadFromServer")
                    reports.push_back(std::get<std::string>(fields.at(0).second));
            };
    }

    static std::string DialogText() {
        return WarningPanel::IsShown() ? WarningPanel::Instance()->warning_text->Text() : "";
    }

    std::string bundleSettings = "{}";
    std::vector<std::string> reports;
};

// Tests one loader directly. These tests never call Launch() before their first load, unlike those
// of BundleServiceTest.
class BundleLoaderTest : public BundleTest {
protected:
    // Clears the reports and the result first, so that what a test reads afterwards belongs to
    // this load. The returned loader is already running: an option chained onto Start() is set
    // after LoadAsync(), not before it. attempts counts the restarts after the first try, so 3
    // allows four tries in all.
    LoadAssetBundle& Start(std::uint32_t version, int attempts = 0, bool wait = true) {
        reports.clear();
        result.reset();
        loader = std::make_shared<LoadAssetBundle>(server.Url("/main/cars"));
        loader->SetVersion(version).AllowRestartAfterError(attempts).SetWaitNetworkReachable(wait);
        loader->OnComplete([this](const AssetBundlePtr& bundle) { result = bundle; }).LoadAsync();
        return *loader;
    }

    // Waits for the loader to finish and tells whether it brought a bundle. The completion
    // callback must have run by the time isDone() is true, because value() throws on an empty
    // result.
    bool Arrives() {
        EXPECT_TRUE(Await([this] { return loader->isDone(); }));
        return result.value() != nullptr;
    }

    bool Cached(std::uint32_t version) { return BundleCache::Has("cars", BundleHash::Version(version)); }

    const std::string good = AssetBundle::Pack({{"price.json", "7"}});
    std::shared_ptr<LoadAssetBundle> loader;
    // Has three states: empty while no completion has been reported, a null pointer after a failed
    // load, and a bundle after a good one.
    std::optional<AssetBundlePtr> result;
};

TEST_F(BundleLoaderTest, DownloadsOnceAndKeepsOnlyTheNewestVersion) {
    server.Serve("/main/cars", {good});
    Start(1);
    EXPECT_TRUE(Arrives());
    EXPECT_THAT(reports, ElementsAre("Started", "Done"));

    Restart();
    // With no network and version 1 already stored, the load can succeed only from the cache, and
    // the empty reports confirm that no download was started.
    Device::Profile().reachability = Reachability::None;
    Start(1);
    EXPECT_TRUE(Arrives());
    EXPECT_THAT(reports, ElementsAre());

    Device::Profile().reachability = Reachability::Wifi;
    Start(2);
    EXPECT_TRUE(Arrives());
    EXPECT_FALSE(Cached(1));

    // Damages the stored file behind the loader's back. The one restart allowed by Start(2, 1)
    // lets it recover: the file is refused and the bundle is fetched again. The three hits are
    // therefore version 1, version 2, and version 2 once more.
    ASSERT_TRUE(WriteFile(*BundleCache::PathOf("cars", BundleHash::Version(2)), "rot"));
    Start(2, 1);
    EXPECT_TRUE(Arrives());
    EXPECT_EQ(TakeLogged("cars is refused") + TakeLogged("Bundle is Null"), 2);
    EXPECT_EQ(server.Hits("/main/cars"), 3);
}

TEST_F(BundleLoaderTest, BadAnswersUseUpTheAttemptsAndSpareTheCachedVersion) {
    server.Serve("/main/cars", {good});
    Start(1);
    ASSERT_TRUE(Arrives());

    // Each case allows three restarts, so four errors are logged whatever the cause. With waiting
    // on, all four tries reach the server; with it off, just two requests do. The last case is a
    // complete answer with status 200 that holds the first 100 bytes of a bundle, so the transfer
    // succeeds and the content is what fails. The packed bundle must be longer than 100 bytes for
    // that.
    const struct {
        Answer answer;
        bool wait;
        int requests;
        const char* report;
    } cases[] = {{{"", 500}, true, 4, "HTTP 500|Code:500"},
                 {{"", 500}, false, 2, "HTTP 500|Code:500"},
                 {{good.substr(0, 100)}, true, 4, "Bundle is Null|Code:200"}};
    for (const auto& [answer, wait, requests, report] : cases) {
        server.Serve("/main/cars", answer);
        const int before = server.Hits("/main/cars");
        Start(2, 3, wait);
        // Version 1 must still be cached after each round. The failure is reported to analytics
        // once per load, although it is logged once per try.
        EXPECT_FALSE(Arrives());
        EXPECT_EQ(server.Hits("/main/cars") - before, requests);
        EXPECT_THAT(reports, testing::Contains(report).Times(1));
        EXPECT_EQ(TakeLogged("Load error"), 4);
        EXPECT_TRUE(Cached(1) && !Cached(2));
        TakeLogged("cars is refused");
    }
}

// Each answer that breaks off is asked for again at once; three in a row count as one failure.
TEST_F(BundleLoaderTest, ADownloadThatBreaksOffClearsTheCachedVersionsAndIsAskedAgain) {
    server.Serve("/main/cars", {good});
    Start(1);
    ASSERT_TRUE(Arrives());

    server.Serve("/main/cars", {good, 200, Answer::kCutHalfWay});
    const int before = server.Hits("/main/cars");
    // Waiting is off, so two of the four tries reach the server, as in the test above, and each of
    // them asks three times: 2 * 3 = 6 requests and as many "Not fully downloaded" reports. Unlike
    // a bad answer, a broken transfer also costs the cached version 1.
    Start(2, 3, false);
    EXPECT_FALSE(Arrives());
    EXPECT_EQ(server.Hits("/main/cars") - before, 6);
    EXPECT_THAT(reports, testing::Contains("Not fully downloaded").Times(6));
    EXPECT_EQ(TakeLogged("Load error"), 4);
    EXPECT_FALSE(Cached(1) || Cached(2));
}

TEST_F(BundleLoaderTest, AStalledDownloadTimesOutOrDiesWithNothingCached) {
    server.Serve("/main/cars", {good, 200, Answer::kStallHalfWay});
    // Leaves a download hanging with part of its bytes received. The ASSERT inside leaves the
    // lambda and not the test, so the steps after a failed stall() still run.
    const auto stall = [this] {
        Start(1);
        ASSERT_TRUE(Await([this] { return loader->progress() > 0; }));
        EXPECT_NE(loader->GetProgressBytesString(), "");
    };
    stall();
    // The limit is shortened while the download is already under way, and it still applies to it.
    // With a limit of 30 the load is unfinished after 34 seconds and has timed out by 36.
    ZEBSettings::settings().asset_bundle_request_timeout = 30;
    Play(34);
    EXPECT_FALSE(result);
    Play(2);
    EXPECT_EQ(TakeLogged("Load error: Timeout"), 1);
    EXPECT_FALSE(Arrives());

    Restart();
    stall();
    // Covers two other ways to end a stalled load: disposing of the loader, and killing the game
    // with the download open. The closing check wants no completion since the last Start() and
    // nothing stored by either of them.
    loader->Dispose();
    Frames(2);
    stall();
    Kill();
    Launch();
    EXPECT_FALSE(result || Cached(1));
}

TEST_F(BundleLoaderTest, AFailingServerIsLeftForTheOtherForGood) {
    // The loader is still given the /main/ address each time. The first load gets a 503 there and
    // moves to /spare/ without needing a restart, as Start() allows none here. The second load
    // asks for version 2, which the cache cannot supply, and goes straight to the spare server, so
    // /main/ keeps its single hit.
    BundlesManager::settings()->global_bundle_storage_alernativePath = server.Url("/spare/");
    server.Serve("/main/cars", {"", 503});
    server.Serve("/spare/cars", {good});
    for (const int version : {1, 2}) {
        Start(version);
        EXPECT_TRUE(Arrives());
    }
    EXPECT_EQ(TakeLogged("Change server from"), 1);
    EXPECT_EQ(server.Hits("/main/cars"), 1);
}

TEST_F(BundleLoaderTest, AMissingFileAsksForAnUpdateWhereThatIsAllowed) {
    // No answer is served for the file, so the load ends as not found. With the update forbidden
    // it fails at once; with it allowed the dialog appears and the load stays open behind it, here
    // for five seconds.
    Start(1).AllowUpdateApp(false);
    EXPECT_FALSE(Arrives());
    Start(1);
    ASSERT_TRUE(Await([] { return DialogText() == "Please update!"; }));
    Play(5);
    EXPECT_FALSE(loader->isDone());
    EXPECT_THAT(reports, ElementsAre("Started", "Not found " + server.Url("/main/cars")));
}

TEST_F(BundleLoaderTest, OfflineItGivesUpOrWaitsAndReadsLocalFilesAllTheSame) {
    server.Serve("/main/cars", {good});
    Device::Profile().reachability = Reachability::None;
    Start(1, 0, false);
    EXPECT_FALSE(Arrives());

    const std::string file = dataDir.Path() / "cars";
    ASSERT_TRUE(WriteFile(file, good));
    // Reuses the loader that has just failed, together with its callback. result still holds the
    // null of that failure, so Arrives() passes only if the callback runs again with a bundle. The
    // network is still off, which shows that a local path does not need it.
    loader->SetURL(file).LoadAsync();
    EXPECT_TRUE(Arrives());
    EXPECT_EQ(loader->Reset().Load()->Name(), "cars");

    Start(1);
    Play(1);
    EXPECT_EQ(DialogText(), ""); // in the background
    Device::Profile().reachability = Reachability::Carrier;
    EXPECT_TRUE(Arrives());
}

Ref<Object> Element(Ref<Object> parent, std::string name, Vec2 size, Vec2 position = {}) {
    const Ref<Object> element = parent->AddChild(std::move(name));
    element->Add<UiRect>()->Pin(Vec2(0.5f), position).size = size;
    return element;
}

// The services from start-up on, with bundles as the packer publishes them.
class BundleServiceTest : public BundleTest {
protected:
    // Must agree with BeforeLaunch(): the storage path /main/, then the platform folder that
    // Write() publishes, then the assets version 12.
    static constexpr const char* kFolder = "/main/AndroidBundles/12/";

    // Each sound has a single sample that identifies it: 1 is the English hello, 2 the Russian one
    // and 3 the shared horn. The sign picture exists in the Russian bundle alone, so seeing it
    // proves which language is in use.
    void SetUp() override {
        Write("english.locale/hello.wav", Studio::ToWaveFile({1, {1}}));
        Write("russian.locale/hello.wav", Studio::ToWaveFile({1, {2}}));
        Write("russian.locale/sign.png", EncodePng(Bitmap({5, 5})));
        Write("nonlanguage.locale/horn.wav", Studio::ToWaveFile({1, {3}}));
        Write("town/plan.json", "1");
        Write("extra/plan.json", "1");
        bundleSettings = R"({"manifest_state": "CheckAll", "wait_network_for_sounds": true, "bundles": [
            {"path": {"prefix": "main", "postfix": ".locale"}, "localized": true},
            {"path": {"prefix": "main", "postfix": "nonlanguage.locale"}},
            {"path": {"prefix": "main", "postfix": "town"}, "dependentScenesArray": ["Town"], "unloadOnOtherScenes": true},
            {"path": {"prefix": "main", "postfix": "extra"}, "awakePrepare": true}]})";
    }

    GameDefinition Game() override {
        return {.scenes = {{"InitScene", [] {}}, {"MainMenu", [] {}}, {"Town", [] {}}},
                .afterFirstScene = {{"Scenes", SceneLoaderBase::StaticAwake},
                                    {"Sounds", LocalizationBundlesStorage::Init},
                                    {"Bundles", BundlesManager::StaticAwake}}};
    }

    // Publishes the whole source folder again after each file, so the served manifest always
    // matches the bundles. Serving the folder also replaces an answer set for one of its files,
    // which tests use to mend a bundle they had broken. The ASSERT ends this method, not the
    // calling test.
    void Write(const std::string& path, std::string_view contents) {
        ASSERT_TRUE(WriteFile(source.Path() / path, contents));
        BundleManifest::Publish(source.Path(), published.Path(), "AndroidBundles");
        server.ServeFolder(kFolder, published.Path());
    }

    // The scene's name alone is not enough, because the loader may still be busy when the scene is
    // already active.
    bool Reaches(std::string_view scene) {
        return Await(
            [&] { return World::ActiveScene()->Name() == scene && !SceneLoaderBase::IsLoadingLevel(); });
    }
    int Hits(const std::string& name) { return server.Hits(kFolder + name); }
    // Returns the sample that identifies the sound. The sound must be loaded, since GetSound()
    // gives null for one it cannot find.
    static int Heard(std::string_view name) { return LocalizationManager::GetSound(name)->samples.at(0); }

    TempDir source, published;
};

TEST_F(BundleServiceTest, BundlesComeWhenTheyAreNeededAndFromTheCacheAfterwards) {
    Launch();
    Device::Profile().reachability = Reachability::None;
    ASSERT_TRUE(Await([] { return DialogText() == "Waiting for network connection"; }));
    Device::Profile().reachability = Reachability::Wifi;
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(Heard("hello"), 1);
    EXPECT_EQ(Heard("horn"), 3);
    EXPECT_TRUE(Await([] { return BundlesManager::GetBundle("extra")->isLoaded(); }));
    // Town is listed as the bundle's dependent scene and the bundle is unloaded on others, so its
    // state has to follow the scene each time. The loop ends in Town because the update below has
    // to replace a bundle that is in use.
    for (const std::string scene : {"Town", "MainMenu", "Town"}) {
        SceneLoaderBase::SwitchToScene(scene);
        ASSERT_TRUE(Reaches(scene));
        EXPECT_EQ(BundlesManager::GetBundle("town")->isLoaded(), scene == "Town");
    }

    Write("town/plan.json", "2");
    BuildObject("Screen", {}, [](Object& screen) {
        screen.Add<Canvas>();
        const Ref<Object> update = Element(screen, "UpdateBundles", {100, 100});
        update->Add<Image>();
        update->Add<UpdateAssetBundlesButton>();
    });
    Play(1); // for the fade to clear
    QueueTap("UpdateBundles");
    Frames(1);
    QueueTap("UpdateBundles"); // a second tap asks for nothing more
    Json plan;
    // Comparing the value matters: the old bundle also has a plan, and loading it would succeed
    // with 1.
    EXPECT_TRUE(Await(
        [&] { return BundlesManager::GetBundle("town")->TryLoadAsset("plan", plan) && plan == Json(2); }));
    ASSERT_TRUE(Reaches("Town"));

    Restart();
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_EQ(Heard("hello"), 1);
    // Counted over both sessions. The English bundle was fetched once, so the sound after the
    // restart comes from the cache. Town was fetched twice, once for each published plan, although
    // it was entered twice and unloaded in between before the change.
    EXPECT_THAT((std::array{Hits("AndroidBundles"), Hits("english.locale"), Hits("town")}),
                ElementsAre(2, 1, 2));
}

TEST_F(BundleServiceTest, ANetworkLostMidDownloadHoldsTheTransitionBehindADialog) {
    Launch();
    ASSERT_TRUE(Reaches("MainMenu"));
    ZEBSettings::settings().asset_bundle_request_timeout = 5; // so that the stall is given up soon
    const std::string town = kFolder + std::string("town");
    server.Serve(town, {std::string(100, 'x'), 200, Answer::kStallHalfWay});
    SceneLoaderBase::SwitchToScene("Town");
    // Waits until the request has reached the server, so that the network is lost during the
    // download and not before it.
    ASSERT_TRUE(Await([&] { return server.Hits(town) == 1; }));
    Device::Profile().reachability = Reachability::None;
    ASSERT_TRUE(Await([] { return DialogText() == "Waiting for network connection"; }));
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());

    Device::Profile().reachability = Reachability::Wifi;
    ASSERT_TRUE(Await([] { return DialogText().empty(); }));
    server.ServeFolder(kFolder, published.Path());
    ASSERT_TRUE(Reaches("Town"));
    EXPECT_TRUE(BundlesManager::GetBundle("town")->isLoaded());
    // The exact count is left open, as further tries may meet the stalled answer before the folder
    // is served again.
    EXPECT_GE(TakeLogged("Load error: "), 1);
}

TEST_F(BundleServiceTest, FreeingTheLanguageSoundsKeepsTheSharedOnes) {
    Launch();
    ASSERT_TRUE(Reaches("MainMenu"));
    const auto storage = std::dynamic_pointer_cast<LocalizationBundles>(LocalizationManager::storage());
    ASSERT_TRUE(storage);
    EXPECT_EQ(Heard("hello"), 1);
    // Frees the sounds of the language bundle; the horn lives in the nonlanguage bundle and must
    // survive. Looking up a freed sound gives null and logs one line, so the check is made once
    // and not through Heard().
    storage->LanguageBundleFreeMemory();
    EXPECT_EQ(LocalizationManager::GetSound("hello"), nullptr);
    EXPECT_EQ(TakeLogged("Sound [hello] not found"), 1);
    EXPECT_FALSE(storage->IsLanguageReady());
    EXPECT_FALSE(BundlesManager::GetBundle(BundlesManager::localizedBundle).isLoaded());
    EXPECT_EQ(Heard("horn"), 3);

    storage->InitLanguage(Language::Russian);
    ASSERT_TRUE(Await([&] { return storage->IsLanguageReady(); }));
    EXPECT_EQ(Heard("hello"), 2);
}

TEST_F(BundleServiceTest, AMissingLanguageFallsBackToTheMainOneWithoutRetries) {
    // Set before Launch(), so the services run on default settings with no bundles listed. The
    // language is saved in the first session and takes effect at the next start-up, where the
    // Russian bundle answers 500. A single logged error shows that it was tried once before
    // English was used.
    bundleSettings = "{}";
    server.Serve(kFolder + std::string("russian.locale"), {"", 500});
    Launch();
    Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(Language::Russian));
    Restart();
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_EQ(Languages::GetLanguage(), Language::English);
    EXPECT_EQ(Heard("hello"), 1);
    EXPECT_EQ(TakeLogged("Load error: HTTP 500"), 1);
}

// Builds the language picker by hand. The button's languages, list and template have to be filled
// in before SpawnToggles(), which makes the choices from them. Each choice is 70 high and the
// panel 100, sizes on which the scroll check at the end of the next test depends.
void BuildPicker(Object& screen) {
    screen.Add<Canvas>();
    const Ref<Object> face = Element(screen, "Language", {100, 100}, {-300, 0}),
                      panel = Element(screen, "Panel", {100, 100});
    face->Add<Image>();
    Element(face, "Progress", {100, 100})->Add<Image>();
    Element(face, "Percent", {100, 100})->Add<Label>();
    const Ref<Object> list = Element(panel, "List", {});
    list->Add<Stack>();
    list->Add<ToggleGroup>();
    panel->Add<ScrollView>()->content = list->Get<UiRect>();
    panel->Add<SlidingPanel>()->slide_direction = {0, 1};
    face->Add<Button>()->clicked += {panel->Get<SlidingPanel>(), &SlidingPanel::ShowMenu};

    LangButton& button = *face->Add<LangButton>();
    for (const char* name : {"English", "French", "Russian"})
        button.lang_array.push_back({name, std::make_shared<Sprite>()});
    button.language_text = Element(screen, "Caption", {200, 50}, {300, 0})->Add<Label>();
    button.toggles_parrent = list;
    button.toggle_prefab = Template::Make("Choice", [](Object& choice) {
        choice.Add<UiRect>()->size = {100, 70};
        choice.Add<Image>();
        choice.Add<Toggle>();
        choice.Add<LangToggle>();
    });
    button.SpawnToggles();
    face->Add<LanguageBundleProgress>();

    const Ref<Object> sign = Element(screen, "Sign", {50, 50}, {0, -200});
    sign->Add<Image>();
    sign->Add<ImageFromBundle>()->sprite_name = "sign";
}

TEST_F(BundleServiceTest, ThePickerShowsALanguageDownloadingAndThenInUse) {
    Launch();
    ASSERT_TRUE(Reaches("MainMenu"));
    const Ref<Object> screen = BuildObject("Picker", {}, BuildPicker);
    Play(1);
    // No French bundle is published, and its choice is hidden.
    EXPECT_FALSE(screen->Require("French")->Active());
    const std::string russian = kFolder + std::string("russian.locale");
    // The answer is 100 bytes long and stops half way, hence the 50% shown. Until the new language
    // is complete the English sound stays in use, and tapping English gives up the download within
    // a few frames.
    server.Serve(russian, {std::string(100, 'x'), 200, Answer::kStallHalfWay});
    QueueTap("Russian");
    ASSERT_TRUE(Await([] { return WidgetNamed("Percent").text == "50%"; }));
    EXPECT_EQ(Heard("hello"), 1);
    QueueTap("English");
    Frames(4);
    EXPECT_TRUE(LocalizationManager::storage()->IsLanguageReady());
    EXPECT_EQ(screen->Require("Language")->Get<Image>()->color, kWhite);

    server.ServeFolder(kFolder, published.Path());
    QueueTap("Russian");
    ASSERT_TRUE(Await([] { return WidgetNamed("Caption").text == "Язык: Русский"; }));
    EXPECT_EQ(Heard("hello"), 2);
    EXPECT_TRUE(screen->Require("Sign")->Get<Image>()->sprite);

    // The open panel has moved by its own height along slide_direction (0, 1), from 0 to 100. Two
    // visible choices of 70 make a list of 140 in a view of 100, so the offset of 40 is the far
    // end, where Russian, the last choice, is in view.
    QueueTap("Language");
    Play(0.6);
    EXPECT_EQ(screen->Require("Panel")->Get<UiRect>()->position, Vec2(0, 100));
    EXPECT_EQ(screen->GetInChildren<ScrollView>()->Offset().y, 40);
}

} // namespace
