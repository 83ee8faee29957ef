#include "engine/ui/control.h"
#include "playtest/hands.h"
#include "playtest/vocabulary.h"

namespace {

Vec2 Target(Playthrough& game, Words& words) {
    return words.NextIsNumber() ? words.Point() : RequireTappable(game, words.Word()).rect.Center();
}

void Tap(Playthrough& game, Words& words, Json&) { Press(game, Target(game, words)); }

void Hold(Playthrough& game, Words& words, Json&) {
    const Vec2 point = Target(game, words);
    Press(game, point, words.Seconds());
}

void Slide(Playthrough& game, Words& words, Json&) {
    const Widget widget = RequireTappable(game, words.Word());
    const Ref<Slider> slider = widget.object->Get<Slider>();
    if (!slider) throw ScriptError(widget.object->name + " is not a slider");
    const float value = words.Number();
    if (value < slider->minimum || value > slider->maximum) {
        throw ScriptError(fmt::format("the slider goes from {} to {}", slider->minimum, slider->maximum));
    }
    Drag(game, widget.rect.Center(), slider->ScreenPointOf(value), 0);
}

void DragBetween(Playthrough& game, Words& words, Json&) {
    const Vec2 from = Target(game, words), to = words.Point();
    Drag(game, from, to, words.Seconds());
}

void Strike(Playthrough& game, Words& words, Json&) {
    const std::string name = words.Word();
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw ScriptError("there is no key " + name);
    // Held down, it stays so through the commands that follow, until it is let up.
    if (const bool down = words.Skip("down"); down || words.Skip("up")) {
        game.RequireRunning();
        Input::Queue(KeyChange{*key, down});
        return game.Frame();
    }
    PressKey(game, *key, words.Empty() ? 0 : words.Seconds());
}

void Type(Playthrough& game, Words& words, Json&) {
    game.RequireRunning();
    Input::Queue(TypedText{words.Rest()});
    game.Frame();
}

} // namespace

void AddTouchWords(Vocabulary& vocabulary) {
    vocabulary.commands.insert({{"tap", &Tap},
                                {"hold", &Hold},
                                {"slide", &Slide},
                                {"drag", &DragBetween},
                                {"key", &Strike},
                                {"type", &Type}});
}
