#pragma once

#include "engine/core/globals.h"
#include "engine/core/shapes.h"

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen, and what the game wishes of it. The host keeps `size` true and follows the wishes.
struct Display {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    static Display& Get() { return Global<Display>(); }

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    Rect Area() const { return {{0, 0}, size}; }
    // The part that no notch covers, in pixels.
    Rect SafeArea() const;
    Orientation GetOrientation() const {
        return size.x >= size.y ? Orientation::LandscapeLeft : Orientation::Portrait;
    }

    Int2 size{1280, 720};
    int frameCap = 60;
    int sleepTimeout = kSystemSleep; // seconds
    bool rotatesToLandscape = true;
    bool rotatesToPortrait = false;
    bool cursorVisible = true;
    bool cursorLocked = false;
};
