#pragma once

#include "app/gearyard.h"
#include "support/engine_test.h"
#include "support/touches.h"

// The whole game, launched as a player launches it. For tests of the layers game and above.
class GameTest : public EngineTest {
protected:
    GameDefinition Game() override { return Gearyard(); }

    [[nodiscard]] bool PlayUntilScene(std::string_view name, double seconds = 30) {
        return PlayUntil([&] { return World::ActiveScene()->Name() == name; }, seconds);
    }

    // Waits until the widget can be tapped, and taps it.
    void Tap(std::string_view name) {
        ASSERT_TRUE(PlayUntil([&] { return WidgetNamed(name).tappable; })) << name << " cannot be tapped";
        QueueTap(name);
        Frames(2);
    }
};
