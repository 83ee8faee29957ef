/*
 * Translates SDL events into the engine's own and queues them with Input. QueueSystemInput picks
 * by the type of event, and the tables and KeyAt turn SDL's codes into keys and fingers; a code
 * that they lack queues nothing. Mouse and finger positions both end up in window pixels with y
 * counted upwards. Gamepads are opened and closed here too, since SDL reports the buttons and
 * sticks only of a controller that is open.
 */
#include "engine/window/system_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace {

// Keys outside the two runs that KeyAt computes. 0 is here because SDL puts it after 9, not before
// 1. Left and right modifiers share one Key, as do both Enter keys, and the back button of a phone
// counts as Escape.
constexpr std::pair<int, Key> kKeys[] = {{SDL_SCANCODE_0, Key::Digit0},
                                         {SDL_SCANCODE_SPACE, Key::Space},
                                         {SDL_SCANCODE_RETURN, Key::Enter},
                                         {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                         {SDL_SCANCODE_ESCAPE, Key::Escape},
                                         {SDL_SCANCODE_AC_BACK, Key::Escape},
                                         {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                         {SDL_SCANCODE_TAB, Key::Tab},
                                         {SDL_SCANCODE_LSHIFT, Key::Shift},
                                         {SDL_SCANCODE_RSHIFT, Key::Shift},
                                         {SDL_SCANCODE_LCTRL, Key::Control},
                                         {SDL_SCANCODE_RCTRL, Key::Control},
                                         {SDL_SCANCODE_LALT, Key::Alt},
                                         {SDL_SCANCODE_RALT, Key::Alt},
                                         {SDL_SCANCODE_LEFT, Key::Left},
                                         {SDL_SCANCODE_RIGHT, Key::Right},
                                         {SDL_SCANCODE_UP, Key::Up},
                                         {SDL_SCANCODE_DOWN, Key::Down}};

constexpr std::pair<int, Key> kPadButtons[] = {{SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
                                               {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
                                               {SDL_CONTROLLER_BUTTON_X, Key::PadWest},
                                               {SDL_CONTROLLER_BUTTON_Y, Key::PadNorth},
                                               {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
                                               {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
                                               {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStick},
                                               {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadRightStick},
                                               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
                                               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
                                               {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
                                               {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
                                               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
                                               {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight}};

// Read both ways: a press looks up its button here, while a motion goes through all rows to find
// the buttons held. Other mouse buttons queue nothing.
constexpr std::pair<int, int> kMouseFingers[] = {{SDL_BUTTON_LEFT, Touch::kMouse},
                                                 {SDL_BUTTON_RIGHT, Touch::kSecondMouseButton}};

template <class T, std::size_t kCount>
std::optional<T> LookUp(const std::pair<int, T> (&table)[kCount], int code) {
    const auto found = std::ranges::find(table, code, &std::pair<int, T>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

std::optional<Key> KeyAt(int scancode) {
    // Letters and the digits 1 to 9 are consecutive in SDL, and have to be in Key as well: D is
    // three after A in both. Scancodes tell a key's place, not its letter, so on a French keyboard
    // the key marked A gives Key::Q.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Key(int(Key::A) + scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Key(int(Key::Digit1) + scancode - SDL_SCANCODE_1);
    return LookUp(kKeys, scancode);
}

void QueueKey(std::optional<Key> key, bool down) {
    if (key) Input::Queue(KeyChange{*key, down});
}

// SDL lists the axes in our order, but counts a stick's y downwards.
void QueuePadMotion(const SDL_ControllerAxisEvent& motion) {
    // Keeps the cast below within the axes that PadAxis has.
    if (motion.axis >= kPadAxisCount) return;
    const auto axis = PadAxis(motion.axis);
    // SDL's values run from -32768 to 32767, so the lowest divided by the maximum falls just below
    // -1 and needs the clamp.
    const float value = Clamp(static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    Input::Queue(PadMotion{axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value});
}

void Unplug(SDL_JoystickID pad) {
    // A removal carries the pad's instance id, whereas an arrival carries a device index. That is
    // why closing has to look the controller up first, and opening does not.
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    // A pad that is gone sends no more releases. Without these, a button held or a stick tilted at
    // that moment would stay so for the game.
    for (const auto& [button, key] : kPadButtons) QueueKey(key, false);
    for (int axis = 0; axis < kPadAxisCount; ++axis) Input::Queue(PadMotion{PadAxis(axis), 0});
}

} // namespace

void QueueSystemInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
    // Shares count from the upper left, pixels from the lower left: in a window of 1000 by 800
    // pixels, the share (0.25, 0.25) becomes (250, 600).
    const auto ofShare = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * windowPixels; };
    // The mouse comes in whole window points, which can span several pixels, and the half aims at
    // the middle of one. With 800 points across 1600 pixels, x = 0 gives 0.5 / 800 * 1600 = 1, the
    // middle of the two pixels that it covers.
    const auto ofPoints = [&](int x, int y) { return ofShare((Vec2(x, y) + 0.5f) / windowPoints); };
    const auto queueFinger = [&](Touch::Stage stage) {
        // SDL's finger ids have 64 bits; the mask keeps the lower 31, so the result fits an int
        // and is not negative.
        Input::Queue(Touch{static_cast<int>(event.tfinger.fingerId & INT_MAX), stage,
                           ofShare({event.tfinger.x, event.tfinger.y})});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<int> finger = LookUp(kMouseFingers, event.button.button)) {
                const auto stage =
                    event.type == SDL_MOUSEBUTTONDOWN ? Touch::Stage::Began : Touch::Stage::Ended;
                Input::Queue(Touch{*finger, stage, ofPoints(event.button.x, event.button.y)});
            }
            return;
        case SDL_MOUSEMOTION:
            for (const auto& [button, finger] : kMouseFingers) {
                // The state holds a bit for each button that is down. A mouse moved with none held
                // queues no touch, and with both held, both fingers move.
                if (event.motion.state & SDL_BUTTON(button))
                    Input::Queue(
                        Touch{finger, Touch::Stage::Moved, ofPoints(event.motion.x, event.motion.y)});
            }
            return;
        case SDL_MOUSEWHEEL:
            // The precise value keeps fractions of a notch, as smooth wheels and touchpads report
            // them.
            return Input::Queue(
                WheelTurn{ofPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_FINGERDOWN: return queueFinger(Touch::Stage::Began);
        case SDL_FINGERMOTION: return queueFinger(Touch::Stage::Moved);
        case SDL_FINGERUP: return queueFinger(Touch::Stage::Ended);
        case SDL_KEYDOWN:
        // SDL repeats the key-down event while a key is held, and the repeats are queued as
        // further downs.
        case SDL_KEYUP: return QueueKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        // Text comes apart from the keys, with the keyboard's layout and input method already
        // applied.
        case SDL_TEXTINPUT: return Input::Queue(TypedText{event.text.text});
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return QueueKey(LookUp(kPadButtons, event.cbutton.button),
                            event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION: return QueuePadMotion(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: return Unplug(event.cdevice.which);
        default: return;
    }
}
