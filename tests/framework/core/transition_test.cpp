/*
 * Drives scene changes from the request to the settled result and checks what happens in between:
 * the dark screen, progress, loading units, offers and ads. Requests go through the loader, and
 * the tests then let time pass until the transition has settled or a condition holds. Small offers
 * and a timed coroutine serve as the pieces that a transition meets on its way. An offer can send
 * the player to another scene or hold the load behind an ad, while the units run before the scene
 * they were queued for. Notes taken by handlers and routines record the order of these steps.
 */
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/scenes/loadable_object.h"
#include "framework/core/scenes/scene_offer_base.h"
#include "framework/core/scenes/scene_widgets.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework_test.h"

using namespace ZEB;
using namespace ZEB::SceneManagement;
using testing::ElementsAre;

namespace {

using Transitions = FrameworkTest;

// Leaves the main menu, or another place, by way of the shop.
struct ShopOffer final : SceneOfferBase {
    // The place is a parameter because a simulated transition can start from a name that is no
    // scene, such as "Workshop".
    explicit ShopOffer(std::string from = "MainMenu") : from(std::move(from)) {}
    int priority() const override { return 50; }
    SceneNames ScenesList() override { return {from}; }
    std::string OfferScene() override { return "Shop"; }
    bool type() const override { return false; }

    std::string from;
};

// Puts up a fullscreen ad whenever it is asked and does not take it down. A test that adds this
// offer has to clear the ad flag itself, or the transition keeps waiting.
struct AdOffer final : ISceneOffer {
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return -10; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        // The flag goes up before the reply, so the ad is already visible when the transition
        // learns that it has to wait for one.
        AdsInterop::SetFullscreenAdVisible(true);
        return OfferReply::ShowWithAds;
    }
    bool CanBeShown(const std::string&, const std::string&) override { return true; }
    bool CanBeShown(const std::string&) override { return true; }
    OfferReply OnShow(const std::string&) override { return OfferReply::Skipped; }
    SceneNames ScenesList() override { return {}; }
    std::string OfferScene() override { return {}; }
    bool type() const override { return true; }
};

// Stands in the list under a priority and a scene of its own, and never shows anything.
struct QuietOffer final : ISceneOffer {
    // The rank sets the place in the list, and the scene's name tells one such offer from another
    // in the log.
    QuietOffer(int rank, std::string scene) : rank(rank), scene(std::move(scene)) {}
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return rank; }
    OfferReply TryShow(const std::string&, const std::string&) override { return OfferReply::Skipped; }
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    bool CanBeShown(const std::string&) override { return false; }
    OfferReply OnShow(const std::string&) override { return OfferReply::Skipped; }
    SceneNames ScenesList() override { return {}; }
    std::string OfferScene() override { return scene; }
    bool type() const override { return false; }

    int rank;
    std::string scene;
};

// Takes a second, and then notes its name and the scene it ended in.
Routine Work(std::vector<std::string>* done, std::string name) {
    // The coroutine's frame holds its own copy of the name, so it is still valid after the wait.
    // The vector is reached through a pointer and has to outlive the routine.
    co_await UnscaledSeconds(1);
    // Thrown after the wait, so the unit fails in the middle of its work, and before the note, so
    // a broken unit leaves no entry.
    if (name == "broken") throw std::runtime_error("the unit broke");
    done->push_back(name + " in " + SceneLoaderBase::GetCurrentSceneName());
}

// The same name serves for the note and for the unit itself, which is how a unit can later be
// removed by name. The routine gets the caller's vector by address.
std::shared_ptr<LoadableObject> Unit(std::vector<std::string>& done, const std::string& name) {
    return std::make_shared<LoadableObject::LoadableEnumerator>(Work(&done, name), name);
}

TEST_F(Transitions, TheSceneChangesOnlyBehindADarkScreenAndOneAtATime) {
    ASSERT_EQ(SceneName(), "MainMenu");
    ASSERT_FALSE(Shown("FadeScreen"));
    std::vector<float> progress;
    float darkness = 0;
    Loader::OnLoadProgressChange() += [&](float part) { progress.push_back(part); };
    // The opacity is read at the very moment the screen reports being covered. As darkness starts
    // at 0, a final 1 shows both that the event came and that nothing could be seen through the
    // screen.
    Loader::OnScreenObscured() +=
        [&] { darkness = WidgetNamed("FadeScreen").object->Get<CanvasGroup>()->alpha; };

    const TransitionPtr transition = SceneLoader::SwitchToScene(Scenes::Scene_Day);
    // A request made during a transition starts nothing. It hands back the running one and logs an
    // error, and its target is dropped: the player ends in Scene_Day, not in Shop.
    EXPECT_EQ(Loader::SwitchToScene("Shop"), transition);
    EXPECT_EQ(TakeLogged("There is still a transition"), 1);
    // After 0.4 seconds the change is under way, but the old scene has to be in place still.
    Play(0.4);
    EXPECT_EQ(SceneName(), "MainMenu");
    Settle();

    EXPECT_EQ(SceneName(), "Scene_Day");
    EXPECT_EQ(darkness, 1);
    // Progress may pause but not fall, and it ends at exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_FALSE(Shown("FadeScreen"));
}

TEST_F(Transitions, AMissingSceneLeadsToTheFirstAndWithoutThatToADialog) {
    // Starting from Shop makes the fallback visible, since a failed switch that merely stayed put
    // would not end in MainMenu.
    Loader::SwitchViaEmpty("Shop");
    Settle();
    ASSERT_EQ(SceneName(), "Shop");
    Loader::SwitchToScene("Nowhere");
    Settle();
    EXPECT_EQ(SceneName(), "MainMenu");

    // With the fallback scene missing too there is nowhere left to go, and the player gets a
    // dialog instead.
    ZEBSettings::settings().first_scene_name = "Gone";
    Loader::SwitchToScene("Nowhere");
    Settle();
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_EQ(TakeLogged("First scene Gone are not found."), 1);
    // These two calls take the remaining messages about the missing scenes. Their number is not
    // checked.
    TakeLogged("Nowhere");
    TakeLogged("Gone");

    // The failed attempt must not leave the loader locked, so an ordinary switch has to work right
    // after it.
    Loader::SwitchToScene("Scene_Day");
    Settle();
    EXPECT_EQ(SceneName(), "Scene_Day");
}

TEST_F(Transitions, AHeldSceneWaitsAndAStoppedTransitionHoldsUpNoOther) {
    // The scene is held back at the point of activation, and three seconds are not enough to bring
    // it in. The percentage stays on screen meanwhile.
    Loader::SwitchToScene("Scene_Day")->AllowSceneActivation(false);
    Play(3);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(Shown("Percent"));

    TransitionHandler::Stop();
    Frames(2);
    EXPECT_FALSE(Shown("FadeScreen"));
    // If the stopped transition still held the loader, this request would be turned away, and if
    // its held scene came through, the player would end in Scene_Day.
    Loader::SwitchToScene("Shop");
    Settle();
    EXPECT_EQ(SceneName(), "Shop");
}

// The first report of a change is a share of 0.01, which each device writes in its own way: Russian has a
// comma and a no-break space before the sign.
TEST_F(Transitions, TheLoadingShareIsWrittenAsTheDevicesLanguageWritesIt) {
    for (const auto& [language, first] : {std::pair{"en", "1.0%"}, {"ru", "1,0\u00A0%"}}) {
        Device::Profile().language = language;
        // Alternates between two scenes, so each round is a real change: to Shop in the first,
        // back to MainMenu in the second.
        Loader::SwitchToScene(SceneName() == "Shop" ? "MainMenu" : "Shop");
        // Stops as soon as the percentage appears, while it still shows the first report.
        ASSERT_TRUE(PlayUntil([] { return Shown("Percent"); }));
        EXPECT_EQ(WidgetNamed("Percent").text, first) << language;
        Settle();
    }
}

TEST_F(Transitions, LoadUnitsRunInOrderBeforeTheirSceneAndABrokenOneStopsNothing) {
    std::vector<std::string> done;
    Unit(done, "first")->LoadForNextScene();
    Unit(done, "broken")->LoadAsync().LoadForNextScene();
    Unit(done, "withdrawn")->LoadForNextScene();
    Unit(done, "last")->LoadForNextScene();
    // Bound to Shop by name, this unit has to sit out the change to Scene_Day and run on the way
    // to Shop.
    Unit(done, "for the shop")->SetNecessaryFor({"Shop"});
    Loader::RemoveLoadable(std::string("withdrawn"));

    for (const char* scene : {"Scene_Day", "Shop"}) {
        Loader::SwitchToScene(scene);
        Settle();
    }
    // The scene in each note is the one being left, which shows that units finish before the
    // change. "broken" and "withdrawn" are absent, and "last" runs although the unit queued before
    // it failed.
    EXPECT_THAT(done, ElementsAre("first in MainMenu", "last in MainMenu", "for the shop in Scene_Day"));
    EXPECT_EQ(TakeLogged("the unit broke"), 1);
    EXPECT_FALSE(Loader::IsResourcesAreWaiting());
}

TEST_F(Transitions, AnOfferTakesThePlayerAsideAndThenOnButNotTwiceInARow) {
    const auto offer = std::make_shared<ShopOffer>();
    Loader::AddOffer(offer);
    // Returns the scene where the player really ended up, which may be the offer's instead of the
    // one asked for.
    const auto go = [&](const char* scene) {
        Loader::SwitchToScene(scene);
        Settle();
        return SceneName();
    };
    EXPECT_EQ(go("Scene_Day"), "Shop");

    // Completing the offer resumes the interrupted trip, so no new request for Scene_Day is
    // needed.
    offer->OnComplete();
    Settle();
    EXPECT_EQ(SceneName(), "Scene_Day");
    // The detour does not count as a visit: the previous scene is MainMenu, not Shop.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "MainMenu");

    go("MainMenu");
    // The offer would fit again but was shown too recently. Once its default interval has passed,
    // it comes up again.
    EXPECT_EQ(go("Scene_Day"), "Scene_Day");
    go("MainMenu");
    Play(SceneOfferBase::default_interval);
    EXPECT_EQ(go("Scene_Day"), "Shop");
}

TEST_F(Transitions, OffersOfOneKindLeaveFromTheHighestPriorityDownAndEachSaysSo) {
    // Added as 10, 30, 20, so the expected 30, 20, 10 is neither the order of adding nor its
    // reverse.
    for (const auto& [rank, scene] : {std::pair(10, "Low"), {30, "High"}, {20, "Middle"}})
        Loader::AddOffer(std::make_shared<QuietOffer>(rank, scene));
    Loader::AddOffer(std::make_shared<AdOffer>());
    // The removal messages go to the scene log, which has to be switched on before the offers are
    // removed.
    Utility::kSceneLog.SetEnabled(true);
    std::vector<std::string> removed;
    const Log::Listener listen = [&](const LogMessage& message) {
        if (const std::size_t at = message.text.find("Remove Scene Offer: "); at != std::string::npos)
            removed.push_back(message.text.substr(message.text.rfind(':') + 1));
    };
    // The listener writes to a local vector, so it is taken off again before that vector goes out
    // of scope.
    Log::AddListener(listen);
    Loader::RemoveOffers<QuietOffer>();
    Log::RemoveListener(listen);
    EXPECT_THAT(removed, ElementsAre("High", "Middle", "Low"));
    EXPECT_EQ(Loader::OffersList().size(), 1u);
}

// The game's own event of scene changes holds the engine's only while someone listens to it.
TEST_F(Transitions, TheGamesSceneEventListensToTheEngineOnlyWhileHeard) {
    // Others may be listening to the engine's event already, so the counts below are compared with
    // this number and not with zero.
    const std::size_t engine = World::ActiveSceneChanged().Count();
    std::vector<std::pair<Scenes, Scenes>> seen;
    const SceneLoader::OnSceneLoadedDelegate::Handler heard = [&](Scenes from, Scenes to) {
        seen.emplace_back(from, to);
    };
    SceneLoader::OnSceneLoaded() += heard;
    EXPECT_EQ(World::ActiveSceneChanged().Count(), engine + 1);
    Loader::SwitchToScene("Scene_Day");
    Settle();
    SceneLoader::OnSceneLoaded() -= heard;
    EXPECT_EQ(World::ActiveSceneChanged().Count(), engine);
    // This change comes after the handler was removed and must not show up in the list.
    Loader::SwitchToScene("MainMenu");
    Settle();
    // A single load unloads the scene it leaves before the next becomes active, so there is no "from".
    EXPECT_THAT(seen, ElementsAre(std::pair(Scenes::None, Scenes::Scene_Day)));
}

TEST_F(Transitions, TheLoadWaitsUntilTheAdIsGone) {
    Loader::AddOffer(std::make_shared<AdOffer>());
    Loader::SwitchToScene("Scene_Day");
    // Nothing takes the ad down by itself, so five seconds later the old scene is still active.
    Play(5);
    EXPECT_EQ(SceneName(), "MainMenu");

    AdsInterop::SetFullscreenAdVisible(false);
    Settle();
    EXPECT_EQ(SceneName(), "Scene_Day");
}

// However long the ad stays: the screen is dark behind it, and the scene loads only once it has gone.
TEST_F(Transitions, AnAdHoldsTheChangeForAsLongAsItStays) {
    Loader::AddOffer(std::make_shared<AdOffer>());
    Loader::SwitchToScene("Scene_Day");
    // A minute beyond the usual duration rules out a time limit that would let the load through
    // under the ad.
    Play(Loader::transition_duration() + 60);
    EXPECT_EQ(SceneName(), "MainMenu");
    AdsInterop::SetFullscreenAdVisible(false);
    Settle();
    EXPECT_EQ(SceneName(), "Scene_Day");
}

TEST_F(Transitions, ASimulatedOneRunsItsActionAndUnitsAndKeepsTheScene) {
    std::vector<std::string> done;
    // Belongs to the current scene and would be destroyed with it, so its survival proves that no
    // real load took place.
    const Ref<Object> bystander = Object::Create("Bystander");
    Unit(done, "unit")->LoadForNextScene();
    SceneLoader::SimulateTransition([&] { done.push_back("end"); }, false, 0.2f);
    Settle();
    // The unit runs first and the action last, as in a real transition.
    EXPECT_THAT(done, ElementsAre("unit in MainMenu", "end"));
    EXPECT_TRUE(bystander);
}

// A simulated change of place, such as into a workshop, may be taken aside to an offer's scene too.
TEST_F(Transitions, ASimulatedOneShowsAnOffersSceneOverTheCurrentOneAndThenEnds) {
    const auto offer = std::make_shared<ShopOffer>("Workshop");
    Loader::AddOffer(offer);
    const Ref<Object> bystander = Object::Create("Bystander");
    bool changed = false;
    Loader::SimulateTransition("Workshop", [&] { changed = true; }, 0.2f);
    // The offer's scene becomes the current one although MainMenu is still loaded beneath it.
    ASSERT_TRUE(PlayUntil([] { return SceneName() == "Shop"; }));
    Play(1);
    // While the offer is open the transition counts as running, and its action has to wait.
    EXPECT_TRUE(Loader::IsLoadingLevel());
    EXPECT_FALSE(changed);

    offer->OnComplete();
    Settle();
    EXPECT_TRUE(changed);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(bystander);
    // Shop has been unloaded, not just pushed behind MainMenu.
    EXPECT_FALSE(World::FindScene("Shop"));
}

TEST_F(Transitions, ASceneButtonAndTheBackKeyGoWhereTheyAreSet) {
    BuildObject("Screen", {}, [](Object& screen) {
        screen.Add<Canvas>();
        const Ref<Object> go = screen.AddChild("Go");
        go->Add<UiRect>()->size = {200, 100};
        go->Add<Image>();
        GoToSceneButton& button = *go->Add<GoToSceneButton>();
        button.target = Scenes::Scene_Day;
        button.safeTarget = "Shop"; // wins over the target
        button.resetGameMode = true;
    });
    AnalyticsManager::game_mode() = 3;
    // Gives the new button a frame before the tap is queued.
    Frames(1);
    QueueTap("Go");
    Settle();
    EXPECT_EQ(SceneName(), "Shop");
    EXPECT_EQ(AnalyticsManager::game_mode(), 0);

    // It has no target yet, so the first press of Escape must end in a logged error and not in a
    // switch.
    const Ref<SwitchBackToScene> back = Object::Create("Back")->Add<SwitchBackToScene>();
    QueueKey(Key::Escape);
    Frames(2);
    EXPECT_EQ(TakeLogged("Switch to Null scene is impossible"), 1);
    back->target_scene = Scenes::MainMenu;
    QueueKey(Key::Escape);
    Frames(2);
    Settle();
    EXPECT_EQ(SceneName(), "MainMenu");
}

} // namespace
