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

// On the first spot of the widget that nothing covers.
void Thumbs::PutOn(Thumb& thumb, std::string_view name) {
    const std::optional<Widget> widget = FindWidget(game_, name);
    if (!widget) throw ScriptError(fmt::format("{} is not visible", name));
    for (const Vec2 spot : kSpots) {
        const Vec2 point = widget->rect.min + widget->rect.Size() * spot;
        if (ListenerOf<DragListener>(Canvas::HitTest(point)) != widget->object) continue;
        if (const auto stick = widget->object->Get<Joystick>())
            stickReach_ = stick->radius * stick->Box().PixelsPerUnit();
        if (const auto pad = widget->object->Get<LookPad>())
            degreesPerPixel_ = pad->AxisPerPixel() * kDegreesPerAxisUnit;
        thumb.at = point;
        return Input::Queue(Touch{thumb.finger, Touch::Stage::Began, point});
    }
    throw ScriptError(
        fmt::format("{} is covered by {}", name, Canvas::HitTest(widget->rect.Center())->Path()));
}

void Thumbs::Push(Vec2 deflection) {
    if (!left_.at) PutOn(left_, "Joystick");
    Input::Queue(Touch{left_.finger, Touch::Stage::Moved, *left_.at + deflection * stickReach_});
}

void Thumbs::Turn(Vec2 degrees) {
    if (right_.at && !Display::Get().Area().Contains(*right_.at)) Lift(right_);
    if (!right_.at) PutOn(right_, "LookPad");
    *right_.at += degrees / degreesPerPixel_;
    Input::Queue(Touch{right_.finger, Touch::Stage::Moved, *right_.at});
}

void Thumbs::Lift() {
    Lift(left_);
    Lift(right_);
}

void Thumbs::Lift(Thumb& thumb) {
    if (thumb.at && game_.Running()) Input::Queue(Touch{thumb.finger, Touch::Stage::Ended, *thumb.at});
    thumb.at.reset();
}
