#include "engine/device/display.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "kits/touch/look_pad.h"
#include "playtest/hands.h"
#include "playtest/vocabulary.h"

namespace {

constexpr int kHeldFinger = 9; // apart from the one that taps, which may come and go meanwhile

// Where the object's middle is on the screen, as long as nothing but the look pad covers it there.
Vec2 OnScreen(std::string_view name, Object& object) {
    const Ref<Collider> collider = object.GetInChildren<Collider>();
    const Vec3 middle = collider ? collider->WorldBounds().Center() : object.Position();
    const Ref<Camera> camera = Camera::OnScreen();
    const Vec3 point = camera ? camera->WorldToScreen(middle) : Vec3(-1);
    if (point.z <= 0 || !Display::Get().Area().Contains(Vec2(point)))
        throw ScriptError(fmt::format("{} is not on the screen", name));
    if (const Ref<Object> top = Canvas::HitTest(Vec2(point)); top && !top->Get<LookPad>())
        throw ScriptError(fmt::format("a tap on {} would land on {}", name, top->Path()));
    return Vec2(point);
}

// A widget, or else an object in the world.
Vec2 TargetNamed(Playthrough& game, const std::string& name) {
    if (FindWidget(game, name)) return RequireTappable(game, name).rect.Center();
    const Ref<Object> object = game.Running() ? FindObject(name) : nullptr;
    if (!object) throw ScriptError(fmt::format("{} is not visible", name));
    return OnScreen(name, *object);
}

// Or a point.
Vec2 Target(Playthrough& game, Words& words) {
    return words.NextIsNumber() ? words.Point() : TargetNamed(game, words.Word());
}

void Tap(Playthrough& game, Words& words, Json&) { Press(game, Target(game, words)); }

void Hold(Playthrough& game, Words& words, Json&) {
    if (words.NextIsNumber()) {
        const Vec2 point = words.Point();
        return Press(game, point, words.Seconds());
    }
    const std::string name = words.Word();
    // Held down, it stays so through the commands that follow, until it is let up wherever it is by then.
    if (const bool down = words.Skip("down"); down || words.Skip("up")) {
        const std::optional<Widget> widget = down ? std::nullopt : FindWidget(game, name);
        const Vec2 point = down     ? RequireTappable(game, name).rect.Center()
                           : widget ? widget->rect.Center()
                                    : Vec2();
        game.RequireRunning();
        Input::Queue(Touch{kHeldFinger, down ? Touch::Stage::Began : Touch::Stage::Ended, point});
        return game.Frame();
    }
    Press(game, TargetNamed(game, name), words.Seconds());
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
