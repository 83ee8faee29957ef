#pragma once

#include "engine/scene/object.h"

// One finger, from when it touches the screen until it leaves it. Lengths are pixels.
struct Pointer {
    int finger = 0;
    Vec2 position, delta, pressPosition;
    Ref<Object> over; // the topmost object that catches it now
    bool dragging = false;
};

// A component hears of pointers by implementing these. Each goes to the nearest object, from the one that was
// touched upwards, on which a running component implements it.

struct PressListener {
    virtual ~PressListener() = default;
    virtual void OnPress(const Pointer&) {}
    // Wherever the finger is by then; also when something else takes it over to drag.
    virtual void OnRelease(const Pointer&) {}
};

struct ClickListener {
    virtual ~ClickListener() = default;
    virtual void OnClick(const Pointer& pointer) = 0;
};

struct HoverListener {
    virtual ~HoverListener() = default;
    virtual void OnEnter(const Pointer&) {}
    virtual void OnExit(const Pointer&) {}
};

struct DragListener {
    virtual ~DragListener() = default;
    // Else a finger has to move a little first, so that an unsteady tap is still a tap.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnDragEnd(const Pointer&) {}
};

struct WheelListener {
    virtual ~WheelListener() = default;
    virtual void OnWheel(float notches) = 0;
};

// The object that would hear of a pointer on `touched`.
template <class Listener>
Ref<Object> ListenerOf(Ref<Object> touched) {
    for (; touched; touched = touched->Parent()) {
        bool listens = false;
        touched->ForEach<Listener>(
            [&](Listener& each) { listens |= dynamic_cast<Component&>(each).Running(); });
        if (listens) break;
    }
    return touched;
}
