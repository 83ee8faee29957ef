#include "engine/window/window_host.h"

#include <random>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/storage/storage.h"
#include "engine/window/desktop.h"
#include "engine/window/window.h"

namespace {

using RealClock = std::chrono::steady_clock;

constexpr int kHighestFrameCap = 240; // also for a game that asks for none

void EchoTrouble(const LogMessage& message) {
    if (message.level < LogLevel::Warning) return;
    fmt::print(stderr, "{}{}{}\n", message.text, message.trace.empty() ? "" : " in ", message.trace);
}

class WindowHost {
public:
    explicit WindowHost(const WindowOptions& options)
        : window_(std::string(Device::kProductName), options.size),
          app_({options.dataDir, std::random_device()()}) {
        Log::SetEcho(false);
        Log::AddListener(&EchoTrouble);
        Device::Profile() = options.device;
        Device::System() = {&OpenOnDesktop, &OpenOnDesktop, &Window::CopyToClipboard, renderer_.DeviceName(),
                            "OpenGL ES 3.0"};
        Display::Get().size = window_.PixelSize();
        Storage::OfApplication(); // A second instance is refused before it does anything.
        AudioSystem::Get().Connect(Speaker::OpenSoundCard());
        Global<FrameLoop>().At(Phase::Draw) += {this, &WindowHost::Draw};
    }

    void Run(GameDefinition game) {
        app_.Launch(std::move(game));
        lastFrame_ = nextFrame_ = RealClock::now();
        while (!window_.CloseRequested() && !Application::QuitRequested()) {
            // The window's own state stops the frames: the window of an ad over the game is drawn by them.
            window_.TakeEvents(window_.Minimised());
            FollowWindow();
            if (!window_.Minimised()) RunFrame();
        }
        app_.Quit();
    }

private:
    void FollowWindow() {
        // Time in the background is no frame's, but it has passed when the game hears that it is back.
        if (window_.Minimised()) Global<Clock>().sinceLaunch += TakeElapsed();
        if (Application::Focused() && !window_.Focused()) Input::ReleaseAll();
        app_.SetFocused(window_.Focused());
        app_.SetPaused(window_.Minimised());

        Display& display = Display::Get();
        display.size = window_.PixelSize();
        window_.SetCursor(display.cursorVisible, display.cursorLocked);
        window_.SetKeepsScreenAwake(display.sleepTimeout == Display::kNeverSleep);
    }

    void RunFrame() {
        app_.RunFrame(TakeElapsed());

        const int cap = Display::Get().frameCap;
        const auto period = RealClock::duration(std::chrono::seconds(1)) /
                            (cap > 0 ? std::min(cap, kHighestFrameCap) : kHighestFrameCap);
        // A frame with time to spare is shown at once. A late one is shown once the next has been worked out,
        // which the rasteriser's threads meanwhile finish drawing.
        if (RealClock::now() < nextFrame_ + period) Show();
        nextFrame_ = std::max(nextFrame_ + period, RealClock::now()); // A late frame is not made up for.
        std::this_thread::sleep_until(nextFrame_);
    }

    void Draw() {
        renderer_.Prepare();
        Show();
        renderer_.DrawFrame();
        unshown_ = true;
    }

    void Show() {
        if (std::exchange(unshown_, false)) window_.Present();
    }

    double TakeElapsed() {
        const RealClock::time_point now = RealClock::now();
        return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
    }

    Window window_;
    Renderer renderer_{Renderer::Output::Window};
    Application app_;
    RealClock::time_point lastFrame_, nextFrame_;
    bool unshown_ = false; // a frame has been drawn and not yet shown
};

} // namespace

void RunInWindow(const WindowOptions& options, GameDefinition game) {
    Renderer::TuneAllocator();
    WindowHost(options).Run(std::move(game));
}
