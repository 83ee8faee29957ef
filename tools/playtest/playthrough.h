#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/device/device_profile.h"
#include "engine/render/headless_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/storage/storage.h"

// The game on the virtual clock, over any number of launches. What cannot be done is a ScriptError.
class Playthrough {
public:
    struct Options {
        std::function<GameDefinition()> game;
        std::filesystem::path dataDir;
        DeviceProfile device;
        Int2 size{1280, 720};
        int fps = 60;
        std::uint64_t seed = 1;
    };

    explicit Playthrough(Options options) : options_(std::move(options)) {}

    void Launch();
    void Quit();
    void Kill();
    void Background(double seconds);
    void ChangeDevice(const Json& fields);
    bool Running() const { return app_ != nullptr; }
    void RequireRunning() const;

    // If the game asks to quit in this frame, it is no longer running afterwards.
    void Frame();
    // These two end early when the game quits.
    void Wait(double seconds) { Frames(FramesIn(seconds)); }
    void Frames(long count);
    long FramesIn(double seconds) const { return std::lround(seconds * options_.fps); }

    // Made on first use, so that a script that takes no picture needs no graphics.
    Renderer& Graphics();
    // The running game's storage, or else the data folder's.
    void WithStorage(const std::function<void(Storage&)>& use);

    // Errors that contain one of these are expected.
    std::vector<std::string> allowed;
    // Throws for the first unexpected error since the last check.
    void CheckLog();

    const Options& Settings() const { return options_; }
    double SecondsPlayed() const { return static_cast<double>(frames_) / options_.fps; }
    const std::vector<std::string>& OpenedLinks() const { return links_; }
    // On the real clock, since the playthrough began: what a launch or a load takes.
    double RealSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

private:
    struct Screen {
        HeadlessContext context;
        Renderer renderer{Renderer::Output::Memory};
    };

    void Hear(const LogMessage& message);

    Options options_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    WallTime now_ = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
    long frames_ = 0;
    std::vector<std::string> links_;
    std::mutex errorsMutex_;
    std::vector<std::string> errors_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Application> app_;
};
