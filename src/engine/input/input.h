#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/input/keys.h"

// A finger on the screen. The mouse is a finger too, one for each of its buttons.
struct Touch {
    enum class Stage { Began, Moved, Ended, Cancelled };
    static constexpr int kMouse = -1, kSecondMouseButton = -2;

    int finger = 0;
    Stage stage = Stage::Began;
    Vec2 position; // pixels from the lower left
};

struct KeyChange {
    Key key;
    bool down;
};

struct PadMotion {
    PadAxis axis;
    float value;
};

struct TypedText {
    std::string text;
};

struct WheelTurn {
    Vec2 position;
    float notches; // away from the player
};

using InputEvent = std::variant<Touch, KeyChange, PadMotion, TypedText, WheelTurn>;

enum class InputDevice { Touchscreen, Keyboard, Gamepad };

// What the interface has over play: nothing, a panel beside it that the player may walk away from, or a
// screen over all of it.
enum class PlayCoverage { None, Panel, Screen };

// What the player does. The host queues events as they come, and each frame takes them all at its start.
class Input {
public:
    static void Queue(InputEvent event);
    // Lifts every finger and key, as when the window loses focus.
    static void ReleaseAll();

    static bool Held(Key key);
    // In this frame. A key that went down and up between two frames counts as both.
    static bool Pressed(Key key);
    static bool Released(Key key);
    static float Pad(PadAxis axis);
    // This frame's events, in order.
    static std::span<const InputEvent> Events();

    // While something covers the game, keys and gamepad read as at rest, the back key too.
    static void SetKeysBlocked(bool blocked);

    // Asked once a frame as its events are taken, so that every read in the frame agrees with what the player
    // saw as they pressed. Under a screen the reads above give keys and gamepad at rest; under a panel, the
    // back keys only. What covers play hears the back through BackPressed.
    static void SetCoverageTest(Callback<PlayCoverage()> test);
    static PlayCoverage Coverage();
    // The phone's back, which Escape and the gamepad's Start stand for, pressed in this frame, whatever
    // covers play: for the interface that covers it.
    static bool BackPressed();

    static InputDevice LastDevice();
    static Event<InputDevice>& DeviceChanged();
    // Raised when a frame's events have been taken.
    static Event<>& Updated();
};
