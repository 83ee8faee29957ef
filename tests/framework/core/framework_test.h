/*
 * Launches the engine with the screen templates registered before the first scene and the loader,
 * pause, tweens and language started after it. A test's body begins once the opening transition is
 * over, and a test that changes scene calls Settle again before it looks at the screen.
 */
#pragma once

#include "content/screens/service_screens.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/services/localization/localization_storage.h"
#include "support/engine_test.h"
#include "support/touches.h"

// The framework with its real screens, over empty scenes.
class FrameworkTest : public EngineTest {
protected:
    using Loader = ZEB::SceneManagement::SceneLoaderBase;

    GameDefinition Game() override {
        const auto empty = [] {};
        return {
            .scenes = {{"InitScene", empty}, {"Scene_Day", empty}, {"MainMenu", empty}, {"Shop", empty}},
            .beforeFirstScene = {{"templates", &RegisterServiceScreens}},
            .afterFirstScene = {{"scene loader", &Loader::StaticAwake},
                                {"pause", &ZEB::PauseManager::StaticAwake},
                                {"tweens", &ZEB::TweenEngineInit::InitDefault},
                                {"language", &ZEB::Localization::InitLocalization::Init}},
        };
    }

    void SetUp() override {
        Launch();
        Frames(2);
        Settle();
    }

    // Until the transition is over and the screen is clear.
    void Settle() {
        // A failed assertion here returns from Settle alone, so a test that called it runs on. The
        // extra 0.6 seconds are for the screen to clear after loading has ended.
        ASSERT_TRUE(PlayUntil([] { return !Loader::IsLoadingLevel(); }));
        Play(0.6);
    }

    static std::string SceneName() { return Loader::GetCurrentSceneName(); }
    static bool Shown(std::string_view widget) { return bool(WidgetNamed(widget).object); }
};
