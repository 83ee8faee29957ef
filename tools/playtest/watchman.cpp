/*
 * Compares the running game and its Save storage with a few rules, and throws a GameFault at the
 * first breach. Check looks at the live state and does nothing while the game is not running. End
 * and CheckPurchasesKept work as a pair around a restart: End leaves its snapshot in beforeKill_,
 * and CheckPurchasesKept later holds the storage of the application to it.
 */
#include "playtest/watchman.h"

#include <fnmatch.h>

#include "engine/scene/world.h"
#include "engine/ui/widgets.h"
#include "game/core/game_controller.h"
#include "game/player/controller/player.h"
#include "game/workshop/cars/root_element.h"
#include "playtest/words.h"

namespace {

using Section = Storage::Section;

constexpr float kFloor = -20;   // metres: below it, a thing has left the world
constexpr float kHelpless = 40; // seconds with no control and nothing to tap
// Globs over whole keys: "*Level" takes any key that ends in Level, while "BoughtCars" takes only
// itself.
constexpr const char* kPurchases[] = {"BoughtCars", "ConveyorLine*", "CarReady*", "*Level", "*Open"};

bool IsPurchase(const std::string& key) {
    return std::ranges::any_of(kPurchases,
                               [&](const char* glob) { return fnmatch(glob, key.c_str(), 0) == 0; });
}

// A list keeps all it held; a number does not fall; anything else stays.
bool Kept(const Json& before, const Json* now) {
    if (!now) return false;
    // From 3, both 3 and 5 pass, but 2 fails, as does a value that is no longer a number.
    if (before.IsNumber()) return now->IsNumber() && now->As<double>() >= before.As<double>();
    if (!before.IsList()) return *now == before;
    if (!now->IsList()) return false;
    const Json::List& held = now->Items();
    // Order and repeats do not count: [1, 2] is kept by [2, 3, 1], and [1, 1] by [1].
    return std::ranges::all_of(before.Items(),
                               [&](const Json& item) { return std::ranges::find(held, item) != held.end(); });
}

// Opens a Storage of its own on the data directory, so that End compares with what was written and
// not with what the application holds in memory.
Storage::Values StoredOnDisk(const Playthrough& game) {
    Storage storage(game.Settings().dataDir);
    return storage.All(Section::Save);
}

} // namespace

void Watchman::Check() {
    if (!game_.Running()) return;
    CheckBalance();
    CheckWorld();
    CheckStranded();
}

void Watchman::CheckBalance() const {
    const Json* money = Storage::OfApplication().Find(Section::Save, GameController::kMoneyKey);
    if (money && money->IsNumber() && money->As<double>() < 0)
        throw GameFault("the balance is below nothing: " + money->Dump());
}

void Watchman::CheckWorld() const {
    World::VisitObjects(
        [](Object& object) {
            // Only objects with a RootElement count here; others may drop below the floor
            // unreported.
            if (object.Get<RootElement>() && object.Position().y < kFloor)
                throw GameFault(object.Path() + " has fallen out of the world");
        },
        Search::ActiveOnly);
    if (const Ref<Trekline::Player> player = Trekline::Player::instance();
        player && player->object->Active() && player->object->Position().y < kFloor)
        throw GameFault("the player has fallen out of the world");
}

// The player can go on while they walk, drive or have something to tap.
void Watchman::CheckStranded() {
    const bool tappable = std::ranges::any_of(Widget::Visible(), &Widget::tappable);
    if (tappable || Trekline::Player::canControl()) {
        // -1 means that no helpless spell is running, so one moment of control or one tappable
        // widget starts the count afresh.
        helplessSince_ = -1;
        return;
    }
    // The first helpless check only notes the time: a spell noted at 100 s throws once a check
    // comes after 140 s.
    if (helplessSince_ < 0) helplessSince_ = game_.SecondsPlayed();
    if (game_.SecondsPlayed() - helplessSince_ > kHelpless)
        throw GameFault(fmt::format("nothing has answered the player for {} s", kHelpless));
}

void Watchman::End(bool kill) {
    // Taken before the game ends, since this is what the disk must match afterwards.
    const Storage::Values before = Storage::OfApplication().All(Section::Save);
    if (kill) game_.Kill();
    else game_.Quit();
    const Storage::Values after = StoredOnDisk(game_);
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        // Every saved key must come back with an equal value, not just purchases. Keys that are
        // only on disk are ignored.
        if (found == after.end() || found->second != value)
            throw GameFault(fmt::format("{} lost {} = {}", kill ? "a kill" : "quitting", key, value.Dump()));
    }
    // Reached only if nothing was lost, and after quitting as well as after a kill.
    beforeKill_ = before;
}

void Watchman::CheckPurchasesKept() {
    if (!beforeKill_) return;
    const Storage& storage = Storage::OfApplication();
    for (const auto& [key, value] : *beforeKill_) {
        const Json* now = storage.Find(Section::Save, key);
        if (IsPurchase(key) && !Kept(value, now))
            throw GameFault(fmt::format("{} was {} before the game ended, and is {} after it", key,
                                        value.Dump(), now ? now->Dump() : "gone"));
    }
}
