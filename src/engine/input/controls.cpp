/*
 * Turns keys, gamepad axes and on-screen values into named controls. ReadBindings runs when Input
 * raises Updated and stores the clamped sum of a control's bindings; SetOnScreen stores a second
 * share beside it. Both then call NoteChange, which stamps the frame in which the control crossed
 * half way, and Pressed and Released compare that stamp with the current frame.
 */
#include "engine/input/controls.h"

#include <map>

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace {

struct Binding {
    std::variant<Key, PadAxis> source;
    float sign = 1;

    float Value() const {
        const Key* key = std::get_if<Key>(&source);
        // Pressed is asked too, so that a key tapped and let go between two frames still gives its
        // value for one.
        return sign * (key ? float(Input::Held(*key) || Input::Pressed(*key))
                           : Input::Pad(std::get<PadAxis>(source)));
    }
};

void FromJson(const Json& json, Binding& binding) {
    const auto text = json.As<std::string>();
    binding.sign = text.starts_with('-') ? -1 : 1;
    // The comparison counts as 1 or 0, so it skips just the minus: "-A" leaves "A".
    const std::string_view name = std::string_view(text).substr(binding.sign < 0);
    if (const auto key = KeyNamed(name)) binding.source = *key;
    else if (const auto axis = PadAxisNamed(name)) binding.source = *axis;
    else throw JsonError(json.Dump() + " is no key or axis");
}

struct Control {
    float Value() const { return bound + onScreen; }

    void NoteChange() {
        const bool now = std::abs(Value()) >= 0.5f;
        // Only a change is stamped, so calling this several times in a frame does no harm.
        if (std::exchange(held, now) != now) (now ? pressedIn : releasedIn) = Time::Frame();
    }

    std::vector<Binding> bindings;
    float bound = 0, onScreen = 0;
    bool held = false;
    // Empty until the first change, and an empty optional equals no frame number, not even 0.
    std::optional<std::uint64_t> pressedIn, releasedIn; // frames
};

struct ControlTable {
    ControlTable() { Input::Updated() += {this, &ControlTable::ReadBindings}; }

    void ReadBindings() {
        for (auto& [name, control] : controls) {
            float sum = 0;
            for (const Binding& binding : control.bindings) sum += binding.Value();
            // D and -A held together cancel to 0; a key at 1 and a stick at 0.8 give 1, not 1.8.
            control.bound = Clamp(sum, -1, 1);
            control.NoteChange();
        }
    }

    std::map<std::string, Control, std::less<>> controls;
};

Control& Named(std::string_view name) {
    auto& controls = Global<ControlTable>().controls;
    const auto found = controls.find(name);
    // An unknown name gets an entry at rest. References into a map survive later insertions.
    return found != controls.end() ? found->second : controls[std::string(name)];
}

} // namespace

void Controls::Bind(const Json& bindings) {
    for (const auto& [name, sources] : bindings.Fields()) sources.ReadAs(name, Named(name).bindings);
}

void Controls::SetOnScreen(std::string_view name, float value) {
    Control& control = Named(name);
    control.onScreen = value;
    control.NoteChange();
}

float Controls::Axis(std::string_view name) { return Named(name).Value(); }
bool Controls::Held(std::string_view name) { return Named(name).held; }
bool Controls::Pressed(std::string_view name) { return Named(name).pressedIn == Time::Frame(); }
bool Controls::Released(std::string_view name) { return Named(name).releasedIn == Time::Frame(); }
