#include "engine/core/random.h"
#include "playtest/hands.h"
#include "playtest/vocabulary.h"

namespace {

// The errors with which the game turns down what a player may well try.
constexpr std::string_view kRefusals[] = {"There is still a transition to the scene",
                                          "No winning interstitial ad unit",
                                          "WinningRewardedAdUnitId is null"};

constexpr Key kWalkingKeys[] = {Key::W, Key::W, Key::W, Key::A, Key::S, Key::D};

// Plays at random. Its generator is its own, so that the game's chance is as it would be without it.
class Monkey {
public:
    explicit Monkey(Playthrough& game)
        : game_(game), chance_(game.Settings().seed ^ game.FramesIn(game.SecondsPlayed()) << 20) {}

    void Act() {
        constexpr void (Monkey::* kActs[])() = {&Monkey::TapWidget,   &Monkey::TapWidget, &Monkey::TapWidget,
                                                &Monkey::TapAnywhere, &Monkey::Swipe,     &Monkey::Walk,
                                                &Monkey::Walk,        &Monkey::StrikeKey};
        (this->*chance_.Pick(kActs))();
        game_.Wait(chance_.Between(0, 0.3f));
    }

private:
    Vec2 AnyPoint() { return Vec2{chance_.Value(), chance_.Value()} * Vec2(game_.Settings().size); }

    void TapWidget() {
        std::vector<Widget> widgets = Widget::Visible();
        std::erase_if(widgets, [](const Widget& widget) { return !widget.tappable; });
        if (widgets.empty()) return TapAnywhere();
        const Vec2 point = chance_.Pick(widgets).rect.Center();
        Press(game_, point, chance_.Chance(0.15f) ? chance_.Between(0, 3) : 0);
    }
    void TapAnywhere() { Press(game_, AnyPoint()); }
    void Swipe() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        Drag(game_, from, to, chance_.Between(0.05f, 0.8f));
    }
    void Walk() {
        const Key key = chance_.Pick(kWalkingKeys);
        PressKey(game_, key, chance_.Between(0.2f, 2.5f));
    }
    void StrikeKey() { PressKey(game_, Key(chance_.Int(0, kKeyCount))); }

    Playthrough& game_;
    RandomGenerator chance_;
};

void PlayAtRandom(Playthrough& game, Words& words, Json& answer) {
    game.RequireRunning();
    const double end = game.SecondsPlayed() + words.Seconds();
    const std::vector<std::string> allowedBefore = game.allowed;
    game.allowed.insert(game.allowed.end(), std::begin(kRefusals), std::end(kRefusals));
    int relaunches = 0;
    for (Monkey monkey(game); game.SecondsPlayed() < end;) {
        monkey.Act();
        if (game.Running()) continue;
        game.Launch();
        ++relaunches;
    }
    game.allowed = allowedBefore;
    answer.Set("relaunches", relaunches);
}

} // namespace

void AddMonkeyWords(Vocabulary& vocabulary) { vocabulary.commands["monkey"] = &PlayAtRandom; }
