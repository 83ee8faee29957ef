/*
 * Drives the game in frames of fixed length and keeps what outlasts a launch: settings, wall-clock
 * time, opened links, the frame count and logged errors. The application exists just while the
 * game runs, so Launch, Quit and Kill decide what Running answers. Errors come in through Hear,
 * and CheckLog, which ends each frame, throws for those not allowed.
 */
#include "playtest/playthrough.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "playtest/words.h"

void Playthrough::Launch() {
    if (Running()) throw ScriptError("the game is already running");
    app_ = std::make_unique<Application>(LaunchOptions{options_.dataDir, options_.seed, now_});
    Log::SetEcho(false);
    Log::AddListener({this, &Playthrough::Hear});
    Device::Profile() = options_.device;
    Device::System().openLink =
        Device::System().playVideo = [this](const std::string& link) { links_.push_back(link); };
    Display::Get().size = options_.size;
    Storage::OfApplication();
    app_->Launch(options_.game());
    Frame();
}

void Playthrough::Quit() {
    RequireRunning();
    app_->Quit();
    Kill();
}

void Playthrough::Kill() {
    RequireRunning();
    // The next Launch starts from this time, so the calendar does not fall back between launches.
    now_ = Time::Utc();
    app_.reset();
}

void Playthrough::Background(double seconds) {
    RequireRunning();
    Input::ReleaseAll();
    app_->SetFocused(false);
    app_->SetPaused(true);
    // The clock jumps with no frames in between, so the game meets the whole absence in the one
    // frame that follows.
    Global<Clock>().sinceLaunch += seconds;
    app_->SetFocused(true);
    app_->SetPaused(false);
    Frame();
}

// The change goes into the options too, so that it outlasts this launch.
void Playthrough::ChangeDevice(const Json& fields) {
    FromJson(fields, options_.device);
    if (Running()) FromJson(fields, Device::Profile());
}

void Playthrough::RequireRunning() const {
    if (!Running()) throw ScriptError("the game is not running");
}

void Playthrough::Frame() {
    RequireRunning();
    app_->RunFrame(1.0 / options_.fps);
    ++frames_;
    // Quit destroys the application, but the errors are kept here, so the check after it still
    // sees those of the last frame.
    if (Application::QuitRequested()) Quit();
    CheckLog();
}

void Playthrough::Frames(long count) {
    for (; count > 0 && Running(); --count) Frame();
}

Renderer& Playthrough::Graphics() {
    if (!screen_) screen_ = std::make_unique<Screen>();
    return screen_->renderer;
}

void Playthrough::WithStorage(const std::function<void(Storage&)>& use) {
    if (Running()) return use(Storage::OfApplication());
    Storage storage(options_.dataDir);
    use(storage);
}

void Playthrough::Hear(const LogMessage& message) {
    if (message.level == LogLevel::Warning) fmt::print(stderr, "warning: {}\n", message.text);
    if (message.level < LogLevel::Error) return;
    const std::scoped_lock lock(errorsMutex_);
    errors_.push_back(message.trace.empty() ? message.text : message.text + " (" + message.trace + ")");
}

void Playthrough::CheckLog() {
    const std::scoped_lock lock(errorsMutex_);
    // The list is emptied before the first throw, so an error is reported once and does not fail
    // later commands as well.
    for (const std::string& error : std::exchange(errors_, {})) {
        const bool expected =
            std::ranges::any_of(allowed, [&](const std::string& text) { return Contains(error, text); });
        if (!expected) throw GameFault("the game logged an error: " + error);
    }
}
