/*
 * Finds widgets and scene objects by slash-separated names, and turns drags, taps and key presses
 * into queued input. The last word of a name has to fit the object itself, and the words before it
 * some of its ancestors, in the same order. Gestures need a running game: they queue a touch or
 * key, run frames so that the game takes it in, then queue the release and run one more. Lookups
 * that must succeed throw a ScriptError that says why they did not.
 */
#include "playtest/hands.h"

#include <fnmatch.h>

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "playtest/words.h"

namespace {

constexpr int kFinger = 0;

bool Matches(const std::string& pattern, const Object& object) {
    return fnmatch(pattern.c_str(), object.name.c_str(), 0) == 0;
}

// Whether the objects above this one hold these names, from the last upward, not necessarily one after
// another.
bool Below(Ref<Object> object, std::span<const std::string> names) {
    // Counts the names still to be found. For "A/B/Button" this gets A and B: the climb passes
    // over parents until one fits B, then goes on from there for A. It holds if none are left when
    // the parents run out.
    std::size_t left = names.size();
    for (object = object->Parent(); object && left > 0; object = object->Parent())
        left -= Matches(names[left - 1], *object);
    return left == 0;
}

// "Line0/*Ghost" names a ghost anywhere below Line0: each word of the path may hold wildcards.
bool GoesBy(Ref<Object> object, std::span<const std::string> names) {
    return Matches(names.back(), *object) && Below(object, names.first(names.size() - 1));
}

// A widget whose name says nothing, such as each "Button" of the developer menu, goes by its label's exact
// text instead: "Rate app", or "Gate/Enter".
bool LabelledAs(const Widget& widget, std::span<const std::string> names) {
    return widget.text == names.back() && Below(widget.object, names.first(names.size() - 1));
}

// Also when the game fails meanwhile: a script that goes on must not find the finger still down.
void HoldThenRelease(Playthrough& game, const std::function<void()>& hold, const InputEvent& release) {
    try {
        hold();
    } catch (...) {
        // A game that has quit has nothing left to take input, so the release is left out here and
        // below.
        if (game.Running()) Input::ReleaseAll();
        throw;
    }
    if (game.Running()) Input::Queue(release);
    game.Frames(1);
}

} // namespace

std::optional<Widget> FindWidget(const Playthrough& game, std::string_view name) {
    game.RequireRunning();
    const std::vector<std::string> names = Split(name, '/');
    const auto find = [&](auto goesBy) {
        std::optional<Widget> found;
        for (const Widget& widget : Widget::Visible()) {
            // A later match replaces an earlier one unless that would give up a tappable widget
            // for one that is not. This counts on Visible() listing the topmost last.
            if (goesBy(widget) && (!found || widget.tappable || !found->tappable)) found = widget;
        }
        return found;
    };
    // Labels are tried only when no object's name fits, so a label cannot shadow a name.
    if (auto named = find([&](const Widget& widget) { return GoesBy(widget.object, names); })) return named;
    return find([&](const Widget& widget) { return LabelledAs(widget, names); });
}

Widget RequireTappable(const Playthrough& game, std::string_view name) {
    const std::optional<Widget> widget = FindWidget(game, name);
    if (!widget) throw ScriptError(fmt::format("{} is not visible", name));
    if (widget->tappable) return *widget;
    // What lies under the widget's centre tells the two messages apart: something else in the way,
    // or the widget itself refusing.
    const Ref<Object> top = Canvas::HitTest(widget->rect.Center());
    if (top && !top->IsWithin(*widget->object))
        throw ScriptError(fmt::format("a tap on {} would land on {}", name, top->Path()));
    throw ScriptError(fmt::format("{} is disabled, or takes no taps", name));
}

void Drag(Playthrough& game, Vec2 from, Vec2 to, double seconds) {
    game.RequireRunning();
    const auto hold = [&] {
        Input::Queue(Touch{kFinger, Touch::Stage::Began, from});
        game.Frame();
        // Even 0 seconds gives one step. At 60 frames a second 0.1 s gives 6, and the last, at
        // 6/6, lands exactly on the end point.
        const long steps = std::max(game.FramesIn(seconds), 1L);
        for (long step = 1; step <= steps && game.Running(); ++step) {
            // A press has equal ends and sends no moves, just a finger held still.
            if (from != to)
                Input::Queue(Touch{kFinger, Touch::Stage::Moved, Lerp(from, to, float(step) / float(steps))});
            game.Frame();
        }
    };
    HoldThenRelease(game, hold, Touch{kFinger, Touch::Stage::Ended, to});
}

void PressKey(Playthrough& game, Key key, double seconds) {
    game.RequireRunning();
    Input::Queue(KeyChange{key, true});
    HoldThenRelease(game, [&] { game.Frames(std::max(game.FramesIn(seconds), 1L)); }, KeyChange{key, false});
}

Ref<Object> FindObject(std::string_view path, Vec3 from) {
    const std::vector<std::string> names = Split(path, '/');
    const auto distance = [from](const Object& to) { return glm::distance(from, to.Position()); };
    Ref<Object> nearest;
    const auto consider = [&](Object& object) {
        // Of objects equally near, the first visited stays.
        if (GoesBy(object, names) && (!nearest || distance(object) < distance(*nearest))) nearest = object;
    };
    World::VisitObjects(consider, Search::ActiveOnly);
    return nearest;
}

Ref<Object> NearestObject(std::string_view path, Vec3 from) {
    if (path == kGuide) {
        const Ref<Object> marker = FindObject(kGuideMarker);
        if (!marker) throw ScriptError("the screen points at nothing");
        return marker;
    }
    const Ref<Object> nearest = FindObject(path, from);
    if (!nearest) throw ScriptError(fmt::format("there is no active object {}", path));
    return nearest;
}
