/*
 * Gives playtest scripts their words for the application as a whole: launching and ending it,
 * letting time pass, finding objects, and asking about scenes, links and ads. AddApplicationWords
 * enters them in the vocabulary's two tables. A command acts on the playthrough when it is called
 * and may fill in an answer. A condition reads its words once and returns a closure that looks at
 * the game afresh on each call. The closures hold the playthrough by reference, so it has to
 * outlive them.
 */
#include <fnmatch.h>

#include "ads/placement/jep_ads.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "playtest/hands.h"
#include "playtest/vocabulary.h"

namespace {

void LetTimePass(Playthrough& game, Words& words, Json&) {
    game.RequireRunning();
    game.Wait(words.Seconds());
}

// Changes one setting at a time: the first word is the key, and the value after it goes into a
// record with that single entry.
void ChangeDevice(Playthrough& game, Words& words, Json&) {
    const std::string key = words.Word();
    game.ChangeDevice(Json::Record{{key, words.Value()}});
}

void Find(Playthrough& game, Words& words, Json& answer) {
    game.RequireRunning();
    const std::string pattern = words.Word();
    Json::List objects;
    const auto describe = [&](Object& object) {
        // The pattern is a shell glob that has to match the whole name, so Taxi* finds TaxiZone
        // but not MyTaxi. When nothing matches, the answer is an empty list and not an error.
        if (fnmatch(pattern.c_str(), object.name.c_str(), 0) != 0) return;
        objects.push_back(Json::Record{{"name", object.name},
                                       {"position", object.Position()},
                                       {"active", object.Active()},
                                       {"tag", object.tag}});
    };
    World::VisitObjects(describe, Search::AlsoInactive);
    answer.Set("objects", std::move(objects));
}

Condition SceneIs(Playthrough& game, Words& words) {
    // The word is taken while the condition is being read and kept in the closure, which does not
    // touch the words again.
    return [&game, wanted = words.Word()] {
        game.RequireRunning();
        const std::string& name = World::ActiveScene()->Name();
        return Verdict{name == wanted, "the scene is " + name};
    };
}

// Does not call RequireRunning as its neighbours do, because a game that has stopped is one of the
// two answers here.
Condition IsRunning(Playthrough& game, Words&) {
    return [&game] {
        return Verdict{game.Running(), game.Running() ? "the game is running" : "the game is not running"};
    };
}

Condition ObjectIsActive(Playthrough& game, Words& words) {
    return [&game, name = words.Word()] {
        game.RequireRunning();
        // Whatever FindObject does not return counts as not active, so a misspelt name gives the
        // same verdict as an object that is switched off.
        const bool active = bool(FindObject(name));
        return Verdict{active, name + (active ? " is active" : " is not active")};
    };
}

Condition LinkWasOpened(Playthrough& game, Words& words) {
    return [&game, part = words.Word()] {
        // The search runs over the joined list, so a part of one address is enough.
        const std::string links = Join(game.OpenedLinks(), ", ");
        return Verdict{Contains(links, part), "the opened links are [" + links + "]"};
    };
}

// "ready interstitial": an ad of that kind (interstitial, rewarded or banner) has been fetched and waits.
Condition AdIsReady(Playthrough& game, Words& words) {
    const std::string kind = words.Word();
    // Checked while the condition is read, so that a misspelt kind fails at once and does not pass
    // for an ad that is never ready.
    if (kind != "interstitial" && kind != "rewarded" && kind != "banner")
        throw ScriptError("expected ready interstitial, rewarded or banner");
    return [&game, kind] {
        game.RequireRunning();
        // Looked up on each call, since the closure may outlast a controller. Without one the
        // verdict is that no ad is ready.
        const Ref<JEPAds::Controller> ads = JEPAds::JepController();
        const bool ready = ads && (kind == "interstitial" ? ads->IsInterstitialAdAvailable()
                                   : kind == "rewarded"   ? ads->IsRewardedAdAvailable()
                                                          : ads->IsBannerAdAvailable());
        return Verdict{ready, fmt::format("{} {} ad is ready", ready ? "an" : "no", kind)};
    };
}

// "due interstitial": one is ready, and no cooldown holds it back, so that the next place that asks shows it.
Condition InterstitialIsDue(Playthrough& game, Words& words) {
    if (words.Word() != "interstitial") throw ScriptError("expected due interstitial");
    return [&game] {
        game.RequireRunning();
        const Ref<JEPAds::Controller> ads = JEPAds::JepController();
        const bool due = ads && ads->IsInterstitialAdAvailable() && !ads->IsInterstitialCooldownActive();
        return Verdict{due, due ? "an interstitial is due" : "no interstitial is due"};
    };
}

} // namespace

void AddApplicationWords(Vocabulary& vocabulary) {
    // What follows allow is taken as the rest of the line, so that a message with spaces in it
    // stays one entry.
    vocabulary.commands.insert({
        {"launch", [](Playthrough& game, Words&, Json&) { game.Launch(); }},
        {"quit", [](Playthrough& game, Words&, Json&) { game.Quit(); }},
        {"kill", [](Playthrough& game, Words&, Json&) { game.Kill(); }},
        {"background", [](Playthrough& game, Words& words, Json&) { game.Background(words.Seconds()); }},
        {"allow", [](Playthrough& game, Words& words, Json&) { game.allowed.push_back(words.Rest()); }},
        {"device", &ChangeDevice},
        {"wait", &LetTimePass},
        {"find", &Find},
    });
    vocabulary.conditions.insert({{"scene", &SceneIs},
                                  {"running", &IsRunning},
                                  {"active", &ObjectIsActive},
                                  {"link", &LinkWasOpened},
                                  {"ready", &AdIsReady},
                                  {"due", &InterstitialIsDue}});
}
