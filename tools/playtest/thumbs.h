#pragma once

#include "engine/ui/widgets.h"
#include "playtest/playthrough.h"

// Two fingers that work the joystick and the look pad. They are lifted when this goes.
class Thumbs {
public:
    explicit Thumbs(Playthrough& game) : game_(game) {}
    ~Thumbs() { Lift(); }
    Thumbs(const Thumbs&) = delete;
    Thumbs& operator=(const Thumbs&) = delete;

    // Both queue what the next frame will take. `deflection` is of length 1 at most.
    void Push(Vec2 deflection);
    // To the right and up.
    void Turn(Vec2 degrees);
    // The same, unless the look pad is hidden or covered where a thumb would go, as by a screen that a walk
    // has brought up: a thumb already on it goes on turning, and none is put down on it.
    bool TurnWhereFree(Vec2 degrees);
    void Lift();

private:
    struct Thumb {
        int finger;
        std::optional<Vec2> at;
    };

    static std::optional<Vec2> FreeSpot(const Widget& widget);
    void PutOn(Thumb& thumb, std::string_view widget);
    void Lift(Thumb& thumb);

    Playthrough& game_;
    Thumb left_{1}, right_{2};
    float stickReach_ = 0, degreesPerPixel_ = 0;
};
