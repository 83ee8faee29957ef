/*
 * Turns touches and wheel turns into calls on the interface's listeners. Route runs in the
 * Pointers phase and takes the events in order, and Handle keeps one Finger for each touch until
 * it ends. Begin settles who hears of its press, drag and click, so a drag goes on when the finger
 * has left its object; only the hover target follows the finger. Move may start a drag, which can
 * take press and click away, and End closes what is still open.
 */
#include "engine/ui/pointer_router.h"

#include "engine/device/display.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kDragThreshold = 10.f / 720; // of the screen's height

template <class Listener, class... Parameters, class... Args>
void Tell(Ref<Object> target, void (Listener::*notice)(Parameters...), const Args&... args) {
    if (!target) return;
    target->ForEach<Listener>([&](Listener& listener) {
        // Asked right before each call, since the handler before it may have stopped this
        // listener.
        if (dynamic_cast<Component&>(listener).Running())
            Guarded("a handler of a touch", [&] { (listener.*notice)(args...); });
    });
}

bool DragsAtOnce(Object& target) {
    bool atOnce = false;
    target.ForEach<DragListener>([&](const DragListener& listener) { atOnce |= listener.DragsAtOnce(); });
    return atOnce;
}

} // namespace

PointerRouter::PointerRouter() { Global<FrameLoop>().At(Phase::Pointers) += {this, &PointerRouter::Route}; }

void PointerRouter::Route() {
    for (const InputEvent& event : Input::Events()) {
        if (const Touch* touch = std::get_if<Touch>(&event)) Handle(*touch);
        if (const WheelTurn* turn = std::get_if<WheelTurn>(&event)) {
            Tell(ListenerOf<WheelListener>(Canvas::HitTest(turn->position)), &WheelListener::OnWheel,
                 turn->notches);
        }
    }
}

void PointerRouter::Handle(const Touch& touch) {
    auto finger = std::ranges::find(fingers_, touch.finger, &Finger::finger);
    if (touch.stage == Touch::Stage::Began) {
        if (finger == fingers_.end()) finger = fingers_.emplace(finger);
        else End(*finger, true);
        *finger = {{touch.finger, touch.position, {}, touch.position, Canvas::HitTest(touch.position)}};
        return Begin(*finger);
    }
    if (finger == fingers_.end()) return;

    finger->delta = touch.position - std::exchange(finger->position, touch.position);
    finger->over = Canvas::HitTest(touch.position);
    // This comes before End, so that a drag gets its last stretch before OnDragEnd.
    if (finger->delta != Vec2(0)) Move(*finger);
    if (touch.stage == Touch::Stage::Moved) return;
    End(*finger, touch.stage == Touch::Stage::Cancelled);
    fingers_.erase(finger);
}

void PointerRouter::Begin(Finger& finger) {
    finger.pressTarget = ListenerOf<PressListener>(finger.over);
    finger.dragTarget = ListenerOf<DragListener>(finger.over);
    if (finger.finger != Touch::kSecondMouseButton)
        finger.clickTarget = ListenerOf<ClickListener>(finger.over);
    Guarded("a handler of a touch", [&] { pressed(finger); });
    Hover(finger, ListenerOf<HoverListener>(finger.over));
    Tell(finger.pressTarget, &PressListener::OnPress, finger);
}

void PointerRouter::Move(Finger& finger) {
    Hover(finger, ListenerOf<HoverListener>(finger.over));
    if (!finger.dragTarget) return;
    if (!finger.dragging) {
        // On a screen 1440 pixels high this is 10 / 720 * 1440 = 20 pixels, measured straight from
        // the press, not along the path.
        const float threshold = kDragThreshold * static_cast<float>(Display::Get().size.y);
        if (!DragsAtOnce(*finger.dragTarget) &&
            glm::distance(finger.position, finger.pressPosition) < threshold)
            return;
        finger.dragging = true;
        // A list that is scrolled by one of its buttons does not press that button.
        if (finger.clickTarget != finger.dragTarget) finger.clickTarget = nullptr;
        // Release empties pressTarget, so End does not send a second OnRelease.
        if (finger.pressTarget != finger.dragTarget) Release(finger);
        Tell(finger.dragTarget, &DragListener::OnDragBegin, finger);
    }
    Tell(finger.dragTarget, &DragListener::OnDrag, finger);
}

void PointerRouter::End(Finger& finger, bool cancelled) {
    // Settled before the handlers below run, as they may change what lies under the finger. Two
    // nulls are equal too, but Tell ignores a null target.
    const bool clicked = !cancelled && finger.clickTarget == ListenerOf<ClickListener>(finger.over);
    Release(finger);
    if (clicked) Tell(finger.clickTarget, &ClickListener::OnClick, finger);
    if (finger.dragging) Tell(finger.dragTarget, &DragListener::OnDragEnd, finger);
    Hover(finger, nullptr);
}

void PointerRouter::Release(Finger& finger) {
    Tell(std::exchange(finger.pressTarget, nullptr), &PressListener::OnRelease, finger);
}

void PointerRouter::Hover(Finger& finger, Ref<Object> target) {
    if (finger.hoverTarget == target) return;
    // The new target is stored before either handler is called.
    Tell(std::exchange(finger.hoverTarget, target), &HoverListener::OnExit, finger);
    Tell(target, &HoverListener::OnEnter, finger);
}
