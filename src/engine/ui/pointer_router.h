#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

// Takes each finger to the interface under it. There is one, made with the first canvas.
class PointerRouter {
public:
    PointerRouter();

    // Raised for every new finger, also one that lands on nothing.
    Event<const Pointer&> pressed;

private:
    struct Finger : Pointer {
        Ref<Object> pressTarget, clickTarget, dragTarget, hoverTarget;
    };

    void Route();
    void Handle(const Touch& touch);
    void Begin(Finger& finger);
    static void Move(Finger& finger);
    static void End(Finger& finger, bool cancelled);
    static void Hover(Finger& finger, Ref<Object> target);
    static void Release(Finger& finger);

    std::vector<Finger> fingers_;
};
