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

    // From the main menu, past the interstitial that may come with the way in.
    void ContinueIntoTheDay() {
        ASSERT_TRUE(PlayUntilScene("MainMenu"));
        Tap("ContinueButton");
        ASSERT_TRUE(PlayUntil(
            [] {
                return World::ActiveScene()->Name() == "Scene_Day" || WidgetNamed("CloseAdButton").tappable;
            },
            30));
        if (WidgetNamed("CloseAdButton").tappable) Tap("CloseAdButton");
        ASSERT_TRUE(PlayUntilScene("Scene_Day"));
    }

    // Waits until the widget can be tapped, and taps it.
    void Tap(std::string_view name) {
        ASSERT_TRUE(PlayUntil([&] { return WidgetNamed(name).tappable; })) << name << " cannot be tapped";
        QueueTap(name);
        Frames(2);
    }
};
