/*
 * Runs the game to its main menu with a loopback speaker connected, listens there for music, and
 * then counts the clicks that two taps cause.
 */
#include "engine/audio/audio_system.h"
#include "framework/services/audio/audio_controller.h"
#include "support/game_test.h"

namespace {

using ClickTest = GameTest;

TEST_F(ClickTest, TheMenuPlaysMusicAndItsButtonsAndTogglesClickOnce) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    AudioSystem::Get().Connect(Speaker::OpenLoopback());
    Play(1);
    float loudest = 0;
    for (const Vec2 instant : AudioSystem::Get().GetSpeaker()->Listen(0.5f))
        loudest = std::max(loudest, instant.x);
    EXPECT_GT(loudest, 0.01f);

    for (const char* control : {"SettingsButton", "Russian"}) {
        Tap(control);
        // Stopping the clicks also counts them, and leaves none over for the next control.
        EXPECT_EQ(ZEB::AudioController::StopSound("Button - Click"), 1) << control;
    }
}

} // namespace
