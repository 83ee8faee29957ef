#include <malloc.h>

#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/scenes/scene_loader.h"
#include "kits/translation/translations.h"
#include "support/day_test.h"

namespace {

// What a scene that is left behind could fail to give back.
struct Level {
    std::size_t objects, routines, tweens, handlers;
    double heapMb;
};

// The handlers of the process-wide events, which outlive every scene.
std::size_t ProcessHandlers() {
    return World::ActiveSceneChanged().Count() + World::SceneLoaded().Count() + Input::Updated().Count() +
           Input::DeviceChanged().Count() + Button::AnyClicked().Count() +
           GameController::UpdateMoneyEvent().Count() + Trekline::Player::OnPlayerInited().Count() +
           ZEB::SceneLoader::OnSceneLoaded().Count() +
           ZEB::SceneManagement::SceneLoaderBase::OnLoadProgressChange().Count() +
           ZEB::AnalyticsManager::OnLogEvent().Count() + ZEB::AnalyticsManager::OnScreenViewLog().Count() +
           Translations::LanguageChanged().Count();
}

Level Now() {
    return {World::ObjectCount(), Global<Scheduler>().Count(), Tweens::Count(), ProcessHandlers(),
            static_cast<double>(mallinfo2().uordblks) / (1 << 20)};
}

class SceneChanges : public DayTest {
protected:
    // From the main menu into the town and back: two scene changes.
    void RoundTrip() {
        EnterDay();
        Tap("SettingsButton");
        Tap("MainMenuButton");
        ASSERT_TRUE(PlayUntilScene("MainMenu"));
        ASSERT_TRUE(PlayUntil([] { return WidgetNamed("ContinueButton").tappable; }));
        Play(1);
    }
};

TEST_F(SceneChanges, FiftyLeaveObjectsRoutinesHandlersAndMemoryLevel) {
    constexpr int kWarmUp = 5, kRoundTrips = 25;
    constexpr double kHeapSlack = 16; // MB, for what grows in steps, such as a pool
    // Timed calls and fades come and go with the moment, and a handler may be added once, late; one left
    // behind by each trip would be 20.
    constexpr std::size_t kPassing = 4, kLateHandlers = 1;
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    for (int trip = 0; trip < kWarmUp; ++trip) ASSERT_NO_FATAL_FAILURE(RoundTrip());
    const Level before = Now();
    for (int trip = kWarmUp; trip < kRoundTrips; ++trip) ASSERT_NO_FATAL_FAILURE(RoundTrip());
    const Level after = Now();
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_LE(after.routines, before.routines + kPassing);
    EXPECT_LE(after.tweens, before.tweens + kPassing);
    EXPECT_LE(after.handlers, before.handlers + kLateHandlers);
    EXPECT_LT(after.heapMb, before.heapMb + kHeapSlack) << "from " << before.heapMb << " MB";
}

} // namespace
