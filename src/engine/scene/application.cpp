#include "engine/scene/application.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object_store.h"
#include "engine/scene/step_runner.h"
#include "engine/scene/world.h"

namespace {

struct RunState {
    std::filesystem::path dataDir;
    std::thread::id mainThread = std::this_thread::get_id();
    bool paused = false;
    bool focused = true;
    bool hostPaused = false;
    bool hostFocused = true;
    int covers = 0; // windows over the game
    bool ending = false;
    bool quitRequested = false;
};

RunState& State() { return Global<RunState>(); }

// Focus goes before the pause, and comes back before the game goes on, as on a phone. Back from the
// background under another window, the game stays paused until that window goes.
void Apply() {
    RunState& state = State();
    const bool covered = state.covers > 0;
    const bool focused = state.hostFocused && !covered;
    const bool paused = state.hostPaused || (covered && state.paused);
    if (std::exchange(state.focused, focused) != focused)
        StepRunner::Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
    if (std::exchange(state.paused, paused) == paused) return;
    StepRunner::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    Global<FrameLoop>().paused(paused);
}

void RunAll(const std::vector<StartupStep>& steps) {
    for (const StartupStep& step : steps) Guarded("the start-up step " + step.name, step.run);
}

} // namespace

Application::Application(LaunchOptions options) {
    // These come first so that they go last: any other global may use them, even from a thread of its own.
    Log::SetEcho(true);
    Global<RunState>().dataDir = std::move(options.dataDir);
    Global<Clock>().virtualLaunch = options.virtualLaunch;
    Global<Scheduler>();
    Global<FrameLoop>();
    Random() = RandomGenerator(options.seed);
}

// Routines and components hold on to the systems' resources, so they go before any global.
Application::~Application() {
    State().ending = true;
    Global<Scheduler>().Clear();
    Global<ObjectStore>().Abandon();
}

void Application::Launch(GameDefinition game) {
    if (game.scenes.empty()) game.scenes.push_back({"Empty", nullptr});
    World::Define(std::move(game.scenes));
    RunAll(game.beforeFirstScene);
    World::LoadNow(0, LoadMode::Single);
    RunAll(game.afterFirstScene);
}

void Application::RunFrame(double seconds) { Global<FrameLoop>().RunFrame(seconds); }

void Application::SetPaused(bool paused) {
    State().hostPaused = paused;
    Apply();
}

void Application::SetFocused(bool focused) {
    State().hostFocused = focused;
    Apply();
}

Application::Cover::Cover() {
    ++State().covers;
    Apply();
}

Application::Cover::~Cover() {
    RunState& state = State();
    if (--state.covers == 0 && !state.ending) Apply();
}

void Application::Quit() {
    RequestQuit();
    StepRunner::Broadcast([](Component& component) { component.OnApplicationQuit(); });
    State().ending = true;
    World::DestroyEverything();
    Global<Scheduler>().Clear();
    Global<FrameLoop>().quitting();
}

const std::filesystem::path& Application::DataDir() { return Global<RunState>().dataDir; }
bool Application::OnMainThread() { return Global<RunState>().mainThread == std::this_thread::get_id(); }
bool Application::Paused() { return Global<RunState>().paused; }
bool Application::Focused() { return Global<RunState>().focused; }
void Application::RequestQuit() { Global<RunState>().quitRequested = true; }
bool Application::QuitRequested() { return Global<RunState>().quitRequested; }
