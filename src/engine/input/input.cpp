/*
 * Collects what the host reports and releases it to the game one frame at a time. Queue only
 * appends, apart from tracking fingers; in the frame loop's input phase TakeQueue swaps the queue
 * in, applies its events to the key and pad state, and raises Updated. Reads therefore stay the
 * same until the next TakeQueue, unless blocking changes. Raw state is kept whatever covers play,
 * and Heard decides at reading time what gets through.
 */
#include "engine/input/input.h"

#include <bitset>
#include <map>

#include "engine/scene/frame_loop.h"

namespace {

constexpr float kDeadZone = 0.15f;
constexpr std::array kBackKeys{Key::Escape, Key::PadStart};

struct InputState {
    InputState() { Global<FrameLoop>().At(Phase::Input) += {this, &InputState::TakeQueue}; }

    void TakeQueue() {
        coverage = coverageTest ? coverageTest() : PlayCoverage::None;
        // Swapping lets both vectors keep their memory. Anything queued while these events are
        // handled lands in the other vector and waits for the next frame.
        events.swap(queue);
        queue.clear();
        pressed.reset();
        released.reset();
        for (const InputEvent& event : events) std::visit([this](const auto& each) { Apply(each); }, event);
        updated();
    }

    void Apply(const Touch& touch) {
        // Mouse buttons have negative finger numbers and leave the device as it was.
        if (touch.finger >= 0) Use(InputDevice::Touchscreen);
    }
    void Apply(const KeyChange& change) {
        const auto index = static_cast<std::size_t>(change.key);
        // A repeated down is no new press, and ReleaseAll can send an up for a key that is not
        // held without marking it released.
        if (held[index] == change.down) return;
        held[index] = change.down;
        (change.down ? pressed : released).set(index);
        // Relies on the order of Key, where the gamepad buttons come last, from PadSouth on.
        Use(change.key >= Key::PadSouth ? InputDevice::Gamepad : InputDevice::Keyboard);
    }
    void Apply(const PadMotion& motion) {
        // Rescales what lies beyond the dead zone, so values grow from 0 without a jump: 0.575
        // gives (0.575 - 0.15) / 0.85 = 0.5, and -0.575 gives -0.5.
        const float value = Sign(motion.value) * InverseLerp(kDeadZone, 1, std::abs(motion.value));
        pad[static_cast<std::size_t>(motion.axis)] = value;
        if (value != 0) Use(InputDevice::Gamepad);
    }
    // Takes the event types without an overload of their own, typed text and wheel turns. They are
    // read through Events.
    void Apply(const auto&) {}

    void Use(InputDevice used) {
        if (std::exchange(device, used) != used) deviceChanged(used);
    }

    bool Test(const std::bitset<kKeyCount>& keys, Key key) const {
        return Heard(key) && keys[static_cast<std::size_t>(key)];
    }

    bool Heard(Key key) const {
        switch (coverage) {
            case PlayCoverage::None: return !blocked;
            case PlayCoverage::Panel: return !blocked && !IsBack(key);
            case PlayCoverage::Screen: return false;
        }
        return false;
    }

    static bool IsBack(Key key) { return std::ranges::find(kBackKeys, key) != kBackKeys.end(); }

    std::vector<InputEvent> queue, events;
    std::map<int, Vec2> fingers; // that are down, as of the end of the queue
    std::bitset<kKeyCount> held, pressed, released;
    std::array<float, kPadAxisCount> pad{};
    bool blocked = false;
    Callback<PlayCoverage()> coverageTest;
    PlayCoverage coverage = PlayCoverage::None;
    InputDevice device = InputDevice::Touchscreen;
    Event<InputDevice> deviceChanged;
    Event<> updated;
};

InputState& State() { return Global<InputState>(); }

} // namespace

void Input::Queue(InputEvent event) {
    if (const Touch* touch = std::get_if<Touch>(&event)) {
        // Done at queueing time rather than in TakeQueue, so that ReleaseAll also knows of fingers
        // whose events still wait.
        if (touch->stage == Touch::Stage::Began) State().fingers[touch->finger] = touch->position;
        else if (touch->stage != Touch::Stage::Moved) State().fingers.erase(touch->finger);
    }
    State().queue.push_back(std::move(event));
}

void Input::ReleaseAll() {
    // The map is emptied first and its old contents walked, because Queue erases from the map on
    // each Cancelled.
    for (const auto& [finger, position] : std::exchange(State().fingers, {}))
        Queue(Touch{finger, Touch::Stage::Cancelled, position});
    for (int key = 0; key < kKeyCount; ++key) Queue(KeyChange{Key(key), false});
    for (int axis = 0; axis < kPadAxisCount; ++axis) Queue(PadMotion{PadAxis(axis), 0});
}

bool Input::Held(Key key) { return State().Test(State().held, key); }
bool Input::Pressed(Key key) { return State().Test(State().pressed, key); }
bool Input::Released(Key key) { return State().Test(State().released, key); }
float Input::Pad(PadAxis axis) {
    // Unlike the back keys, the axes stay live under a panel.
    const bool heard = !State().blocked && State().coverage != PlayCoverage::Screen;
    return heard ? State().pad[static_cast<std::size_t>(axis)] : 0;
}
// The span views a vector that the next TakeQueue refills, so it must not be kept beyond the
// frame.
std::span<const InputEvent> Input::Events() { return State().events; }
void Input::SetKeysBlocked(bool blocked) { State().blocked = blocked; }
void Input::SetCoverageTest(Callback<PlayCoverage()> test) { State().coverageTest = std::move(test); }
PlayCoverage Input::Coverage() { return State().coverage; }

bool Input::BackPressed() {
    return !State().blocked && std::ranges::any_of(kBackKeys, [](Key key) {
        // Reads the raw bits instead of calling Test, which would hide these keys under a panel or
        // a screen.
        return State().pressed[static_cast<std::size_t>(key)];
    });
}
InputDevice Input::LastDevice() { return State().device; }
Event<InputDevice>& Input::DeviceChanged() { return State().deviceChanged; }
Event<>& Input::Updated() { return State().updated; }
