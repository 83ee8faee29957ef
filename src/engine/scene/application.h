#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/globals.h"
#include "engine/scene/scene.h"

// What comes from outside the game.
struct LaunchOptions {
    std::filesystem::path dataDir; // saves, preferences, caches
    std::uint64_t seed = 1;
    std::optional<WallTime> virtualLaunch; // see Clock
};

// Something to do once at launch. An exception in one is logged, and the others still run.
struct StartupStep {
    std::string name;
    std::function<void()> run;
};

// All that the engine knows of a game.
struct GameDefinition {
    std::vector<SceneDefinition> scenes; // by build index; the first is loaded at launch
    std::vector<StartupStep> beforeFirstScene;
    std::vector<StartupStep> afterFirstScene;
};

// One run of the game, and the owner of all its state. Its host (a window, playtest, a test) feeds it frames.
// Destroying it without Quit() is like killing the process: no step runs and nothing more is saved.
class Application {
public:
    explicit Application(LaunchOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // For the host

    void Launch(GameDefinition game);
    void RunFrame(double seconds);
    // Sends the application to the background, or brings it back.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    // For what stands in for the device: a window of another app over the game, such as an ad's, for as long
    // as one of these lives. It takes the game's focus, and gives it back as the last one goes. Coming back
    // from the background while one is there gives back neither the focus nor the resume: both come as it
    // goes. It lives within the application that made it; one that goes as the application ends changes
    // nothing.
    class Cover {
    public:
        Cover();
        ~Cover();
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;
    };

    // For the game

    static const std::filesystem::path& DataDir();
    static std::filesystem::path CacheDir() { return DataDir() / "cache"; }
    static bool OnMainThread();
    static bool Paused();
    static bool Focused();
    // The host quits after this frame.
    static void RequestQuit();
    static bool QuitRequested();

private:
    Globals globals_;
};
