/*
 * Holds one finger on the joystick and another on the look pad, across as many frames as a script
 * likes. A thumb goes down when first needed and stays until it is lifted. Input is only queued
 * here, so it takes effect when the caller runs a frame.
 */
#include "playtest/thumbs.h"

#include "engine/device/display.h"
#include "engine/ui/canvas.h"
#include "kits/touch/joystick.h"
#include "kits/touch/look_pad.h"
#include "playtest/hands.h"
#include "playtest/words.h"

namespace {

constexpr float kDegreesPerAxisUnit = 0.25f; // once the view has run out
constexpr Vec2 kSpots[] = {{0.5f, 0.5f},   {0.65f, 0.6f},  {0.35f, 0.6f},
                           {0.65f, 0.35f}, {0.35f, 0.35f}, {0.5f, 0.75f}};

} // namespace

// The first spot of the widget that nothing covers.
std::optional<Vec2> Thumbs::FreeSpot(const Widget& widget) {
    for (const Vec2 spot : kSpots) {
        const Vec2 point = widget.rect.min + widget.rect.Size() * spot;
        // What a touch there would hit must pass its drags to this very widget, or the spot counts
        // as covered.
        if (ListenerOf<DragListener>(Canvas::HitTest(point)) == widget.object) return point;
    }
    return std::nullopt;
}

void Thumbs::PutOn(Thumb& thumb, std::string_view name) {
    const std::optional<Widget> widget = FindWidget(game_, name);
    if (!widget) throw ScriptError(fmt::format("{} is not visible", name));
    const std::optional<Vec2> point = FreeSpot(*widget);
    if (!point)
        throw ScriptError(
            fmt::format("{} is covered by {}", name, Canvas::HitTest(widget->rect.Center())->Path()));
    // Measured at each touch, so that Push and Turn can reckon in pixels.
    if (const auto stick = widget->object->Get<Joystick>())
        stickReach_ = stick->radius * stick->Box().PixelsPerUnit();
    if (const auto pad = widget->object->Get<LookPad>())
        degreesPerPixel_ = pad->AxisPerPixel() * kDegreesPerAxisUnit;
    thumb.at = *point;
    Input::Queue(Touch{thumb.finger, Touch::Stage::Began, *point});
}

void Thumbs::Push(Vec2 deflection) {
    if (!left_.at) PutOn(left_, "Joystick");
    // The starting point stays put, so a deflection replaces the last one rather than adding to
    // it.
    Input::Queue(Touch{left_.finger, Touch::Stage::Moved, *left_.at + deflection * stickReach_});
}

void Thumbs::Turn(Vec2 degrees) {
    // Failure means that the pad is missing or covered, so PutOn meets the same obstacle.
    if (!TurnWhereFree(degrees)) PutOn(right_, "LookPad"); // which throws, saying what is in the way
}

bool Thumbs::TurnWhereFree(Vec2 degrees) {
    // Turning moves the finger on and on. Once it has left the screen it is lifted and put down
    // afresh.
    if (right_.at && !Display::Get().Area().Contains(*right_.at)) Lift(right_);
    if (!right_.at) {
        const std::optional<Widget> pad = FindWidget(game_, "LookPad");
        if (!pad || !FreeSpot(*pad)) return false;
        PutOn(right_, "LookPad");
    }
    *right_.at += degrees / degreesPerPixel_;
    // At one axis unit a pixel, a turn of 10 degrees moves the finger 40 pixels.
    Input::Queue(Touch{right_.finger, Touch::Stage::Moved, *right_.at});
    return true;
}

void Thumbs::Lift() {
    Lift(left_);
    Lift(right_);
}

void Thumbs::Lift(Thumb& thumb) {
    if (thumb.at && game_.Running()) Input::Queue(Touch{thumb.finger, Touch::Stage::Ended, *thumb.at});
    // Forgotten even if the game is gone, so that after a relaunch the thumb is put down anew.
    thumb.at.reset();
}
