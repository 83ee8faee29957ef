#include <fnmatch.h>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/core/linker.h"
#include "game/player/controller/player.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_ready_contol.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/cars/root_element.h"
#include "playtest/hands.h"
#include "playtest/vocabulary.h"
#include "playtest/watchman.h"

namespace {

// The errors with which the game turns down what a player may well try.
constexpr std::string_view kRefusals[] = {
    "There is still a transition to the scene", "No winning interstitial ad unit",
    "WinningRewardedAdUnitId is null", "Config is not initialized. Cannot request banner."};

constexpr Key kWalkingKeys[] = {Key::W, Key::W, Key::W, Key::A, Key::S, Key::D};
// The places a player heads for, besides the loose parts.
constexpr const char* kPlaces[] = {"*Zone", "*PayPoint", "*Ghost", "*Source", "*Place", "TutorialDoorway*"};
// Where a driver heads for; the first that are active also when a job or a mode is on.
constexpr const char* kDestinations[] = {"TaxiZone",      "DriftLotCentre", "YardCentre",   "GarageZone",
                                         "ShutterZone",   "TaxiPickUp*",    "TaxiDropOff*", "DealershipZone",
                                         "PartsShopZone", "TuningZone"};
// The house is left through its doors in this order, as the tutorial leads.
constexpr const char* kDoorways[] = {"TutorialDoorway0", "TutorialDoorway1", "TutorialDoorway2"};
// What the car menu switches on: a fare, and the drift score.
constexpr const char* kCarModes[] = {"TaxiButton", "DriftModeButton"};
// What a player taps to get back to walking: a panel's, an ad's, a screen's way out.
constexpr std::string_view kWaysOut[] = {"CloseButton", "CloseAdButton",     "BackButton",
                                         "ExitButton",  "ExitWeldingButton", "ExitTuningButton"};
constexpr int kMostLegs = 3;    // drives for each time it gets into a car
constexpr float kPatience = 20; // seconds for the game to come back after a kill or a scene change

bool NamedLike(const Object& object, std::span<const char* const> globs) {
    return std::ranges::any_of(globs,
                               [&](const char* glob) { return fnmatch(glob, object.name.c_str(), 0) == 0; });
}

// The names of the active objects that `wanted` takes.
template <class Wanted>
std::vector<std::string> ActiveNames(Wanted wanted) {
    std::vector<std::string> names;
    World::VisitObjects(
        [&](Object& object) {
            if (wanted(object)) names.push_back(object.name);
        },
        Search::ActiveOnly);
    return names;
}

// How often each act comes, out of all of them.
struct Deed {
    void (*act)(class Monkey&);
    int weight;
};

// Plays at random: taps on what is on screen, walks to places and things, drives, changes scenes, sends
// the game to the background and kills it. Its generator is its own, so that the game's chance is as it
// would be without it.
class Monkey {
public:
    explicit Monkey(Playthrough& game)
        : game_(game),
          watchman_(game),
          chance_(game.Settings().seed ^ game.FramesIn(game.SecondsPlayed()) << 20) {
        for (const auto add : kVocabularies) add(words_);
    }

    void Act();

    void TapWidget();
    void TapAnywhere() { Press(game_, AnyPoint()); }
    void Swipe() { Drag(game_, AnyPoint(), AnyPoint(), chance_.Between(0.05f, 0.8f)); }
    void StrikeKey() { PressKey(game_, Key(chance_.Int(0, kKeyCount))); }
    void WalkByKeys() { PressKey(game_, chance_.Pick(kWalkingKeys), chance_.Between(0.2f, 2.5f)); }
    void WalkSomewhere();
    void IntoACar();
    void DriveSomewhere();
    void SwitchCarMode();
    void ToMenuAndBack();
    void Background() { game_.Background(chance_.Between(1, 600)); }
    void Relaunch();

    int acts = 0, relaunches = 0, kills = 0, walks = 0, enterings = 0, drives = 0, modes = 0,
        sceneChanges = 0;

private:
    Vec2 AnyPoint() { return Vec2{chance_.Value(), chance_.Value()} * Vec2(game_.Settings().size); }
    std::optional<std::string> AnyPlace();
    std::optional<std::string> AnyCar();
    std::optional<std::string> AnyDestination();
    std::optional<std::string> PickOne(const std::vector<std::string>& names);
    bool InTheHouse() const;
    void BackToWalking();
    bool OutOfTheHouse();
    // A command as a script would give it; what it cannot do just now is no fault.
    bool Try(const std::string& line);
    bool Holds(const std::string& condition);
    bool Await(const std::string& condition, float seconds = kPatience);
    void Continue();

    Playthrough& game_;
    Watchman watchman_;
    Vocabulary words_;
    RandomGenerator chance_;
};

constexpr Deed kDeeds[] = {
    {[](Monkey& monkey) { monkey.TapWidget(); }, 30},
    {[](Monkey& monkey) { monkey.TapAnywhere(); }, 6},
    {[](Monkey& monkey) { monkey.Swipe(); }, 6},
    {[](Monkey& monkey) { monkey.StrikeKey(); }, 8},
    {[](Monkey& monkey) { monkey.WalkByKeys(); }, 10},
    {[](Monkey& monkey) { monkey.WalkSomewhere(); }, 14},
    {[](Monkey& monkey) { monkey.DriveSomewhere(); }, 8},
    {[](Monkey& monkey) { monkey.IntoACar(); }, 7},
    {[](Monkey& monkey) { monkey.ToMenuAndBack(); }, 2},
    {[](Monkey& monkey) { monkey.Background(); }, 2},
    {[](Monkey& monkey) { monkey.Relaunch(); }, 2},
};

constexpr int kAllWeights = [] {
    int sum = 0;
    for (const Deed& deed : kDeeds) sum += deed.weight;
    return sum;
}();

void Monkey::Act() {
    ++acts;
    int roll = chance_.Int(0, kAllWeights);
    for (const Deed& deed : kDeeds) {
        roll -= deed.weight;
        if (roll >= 0) continue;
        deed.act(*this);
        break;
    }
    if (game_.Running()) game_.Wait(chance_.Between(0, 0.3f));
    watchman_.Check();
    if (game_.Running()) return;
    game_.Launch();
    ++relaunches;
}

void Monkey::TapWidget() {
    std::vector<Widget> widgets = Widget::Visible();
    std::erase_if(widgets, [](const Widget& widget) { return !widget.tappable; });
    if (widgets.empty()) return TapAnywhere();
    const Vec2 point = chance_.Pick(widgets).rect.Center();
    Press(game_, point, chance_.Chance(0.15f) ? chance_.Between(0, 3) : 0);
}

std::optional<std::string> Monkey::AnyPlace() {
    return PickOne(
        ActiveNames([](Object& object) { return NamedLike(object, kPlaces) || object.Get<RootElement>(); }));
}

std::optional<std::string> Monkey::AnyCar() {
    return PickOne(ActiveNames([](Object& object) {
        const Ref<RootCar> car = object.Get<RootCar>();
        return car && car->carEnterExit && (!car->carReadyControl || car->carReadyControl->IsCarReady());
    }));
}

std::optional<std::string> Monkey::AnyDestination() {
    const std::vector<std::string> places =
        ActiveNames([](Object& object) { return NamedLike(object, kDestinations); });
    // A fare waits at the first, so it comes up as often as all the others.
    if (!places.empty() && places.front() == kDestinations[0] && chance_.Chance(0.5f)) return places.front();
    return PickOne(places);
}

std::optional<std::string> Monkey::PickOne(const std::vector<std::string>& names) {
    if (names.empty()) return std::nullopt;
    return chance_.Pick(names);
}

// A walk needs the stick, which a panel, a screen or an ad left open covers.
void Monkey::BackToWalking() {
    for (int tries = 0; tries < 3 && game_.Running() && !Holds("tappable Joystick"); ++tries) {
        std::vector<Widget> widgets = Widget::Visible();
        const auto way = std::ranges::find_if(widgets, [](const Widget& widget) {
            return widget.tappable && std::ranges::find(kWaysOut, widget.object->name) != std::end(kWaysOut);
        });
        if (way == widgets.end()) return;
        Press(game_, way->rect.Center());
        game_.Wait(0.5);
    }
}

bool Monkey::InTheHouse() const {
    const Ref<Object> house = FindObject("HouseVolume");
    const Ref<Trekline::Player> player = Trekline::Player::instance();
    if (!house || !player || !player->object->Active()) return false;
    const Vec3 inside = house->PointToLocal(player->object->Position());
    return glm::all(glm::lessThanEqual(glm::abs(inside), Vec3(0.5f)));
}

// The walks inside do not find the way through a shut door, so it goes from door to door.
bool Monkey::OutOfTheHouse() {
    BackToWalking();
    if (!InTheHouse()) return true;
    for (const char* doorway : kDoorways) {
        if (!Try(fmt::format("walk {}", doorway))) return false;
        ++walks;
    }
    return !InTheHouse();
}

void Monkey::IntoACar() {
    if (!OutOfTheHouse()) return;
    const std::optional<std::string> car = AnyCar();
    if (!car || !Try(fmt::format("walk \"{}\" 1.2", *car)) || !Try(fmt::format("look \"{}\"", *car))) return;
    ++walks;
    if (!Await("tappable EnterExitButton", 4) || !Try("tap EnterExitButton") ||
        !Await("tappable GasPedal", 4))
        return;
    ++enterings;
    if (chance_.Chance(0.5f)) SwitchCarMode();
    for (int leg = chance_.Int(1, kMostLegs + 1); leg > 0; --leg) DriveSomewhere();
}

// Through the car menu, as a driver would.
void Monkey::SwitchCarMode() {
    const std::string mode = chance_.Pick(kCarModes);
    if (!Try("tap CarMenuButton") || !Await("tappable " + mode, 2)) return;
    if (Try("tap " + mode)) ++modes;
    Try("tap CarMenuButton");
}

void Monkey::WalkSomewhere() {
    if (chance_.Chance(0.5f) && !OutOfTheHouse()) return;
    BackToWalking();
    const std::optional<std::string> place = AnyPlace();
    if (!place || !Try(fmt::format("walk \"{}\"", *place))) return;
    ++walks;
    Try(fmt::format("look \"{}\"", *place));
    if (chance_.Chance(0.6f)) TapWidget();
}

void Monkey::DriveSomewhere() {
    const Linker* linker = Linker::instance().Get();
    if (!linker || !linker->currentCar || !linker->playerRoot || !linker->playerRoot->inCar)
        return WalkByKeys();
    if (const std::optional<std::string> place = AnyDestination(); place && Try("drive \"" + *place + "\""))
        ++drives;
}

void Monkey::ToMenuAndBack() {
    if (!Try("tap SettingsButton") || !Try("tap MainMenuButton")) return;
    ++sceneChanges;
    if (Await("scene MainMenu")) Continue();
}

// Back to the town as a player would, through an ad if one comes.
void Monkey::Continue() {
    if (!Await("tappable ContinueButton") || !Try("tap ContinueButton")) return;
    for (long left = game_.FramesIn(kPatience); left > 0 && game_.Running() && !Holds("scene Scene_Day");
         --left) {
        if (Holds("tappable CloseAdButton")) Try("tap CloseAdButton");
        else game_.Frame();
    }
}

void Monkey::Relaunch() {
    const bool kill = chance_.Chance(0.7f);
    watchman_.End(kill);
    kills += kill;
    game_.Launch();
    ++relaunches;
    watchman_.CheckPurchasesKept();
    Continue();
    if (game_.Running() && World::ActiveScene()->Name() == "Scene_Day") watchman_.CheckPurchasesKept();
}

bool Monkey::Try(const std::string& line) {
    Words words(line);
    Json unheard;
    try {
        words_.commands.at(words.Word())(game_, words, unheard);
        return true;
    } catch (const GameFault&) {
        throw;
    } catch (const ScriptError&) {
        return false;
    }
}

bool Monkey::Holds(const std::string& condition) {
    if (!game_.Running()) return false;
    Words words(condition);
    try {
        return words_.conditions.at(words.Word())(game_, words)().holds;
    } catch (const GameFault&) {
        throw;
    } catch (const ScriptError&) {
        return false;
    }
}

bool Monkey::Await(const std::string& condition, float seconds) {
    for (long left = game_.FramesIn(seconds); left > 0 && game_.Running(); --left) {
        if (Holds(condition)) return true;
        game_.Frame();
    }
    return false;
}

void PlayAtRandom(Playthrough& game, Words& words, Json& answer) {
    game.RequireRunning();
    const double end = game.SecondsPlayed() + words.Seconds();
    const std::vector<std::string> allowedBefore = game.allowed;
    game.allowed.insert(game.allowed.end(), std::begin(kRefusals), std::end(kRefusals));
    Monkey monkey(game);
    while (game.SecondsPlayed() < end) monkey.Act();
    game.allowed = allowedBefore;
    answer.Set("acts", monkey.acts);
    answer.Set("relaunches", monkey.relaunches);
    answer.Set("kills", monkey.kills);
    answer.Set("walks", monkey.walks);
    answer.Set("enterings", monkey.enterings);
    answer.Set("drives", monkey.drives);
    answer.Set("car_modes", monkey.modes);
    answer.Set("scene_changes", monkey.sceneChanges);
}

} // namespace

void AddMonkeyWords(Vocabulary& vocabulary) { vocabulary.commands["monkey"] = &PlayAtRandom; }
