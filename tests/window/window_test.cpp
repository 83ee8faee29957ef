/*
 * Opens a real window and works it with xdotool, to show that a resize, a click and a key reach
 * the game through the X server. Visitor sends the actions and waits for their effects, which are
 * noted in a Seen that the test reads once the window has closed.
 */
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/window/window_host.h"
#include "support/engine_test.h"

namespace {

struct Seen {
    bool click = false, key = false, resize = false;
};

// Works the window from outside, through the X server, and quits once all has arrived.
struct Visitor : Component {
    // After this long the game quits by itself, so a lost event shows up as a false flag rather
    // than a test that hangs.
    static constexpr double kPatience = 60; // s

    explicit Visitor(Seen& record) : seen(record) {}

    void OnStart() override { StartRoutine(Visit()); }
    void OnFrame() override {
        seen.key |= Input::Pressed(Key::G);
        if (Time::SinceLaunch() > kPatience) Application::RequestQuit();
    }

    // Blocks the game's thread until xdotool is done; frames that take the events run only
    // afterwards.
    static void Send(const std::string& actions) {
        EXPECT_EQ(std::system(("xdotool search --sync --name Gearyard " + actions).c_str()), 0);
    }

    Routine Visit() {
        Send("windowsize %1 500 300");
        co_await Until([] { return Display::Get().size == Int2(500, 300); });
        seen.resize = true;
        // Window 0 makes xdotool send plain input to whatever has the pointer and focus, so both
        // are moved to the window first. The point is 50 pixels from the right edge of the 500
        // wide window, near the corner where the button is pinned.
        Send("windowfocus %1 mousemove --window %1 450 30 click --window 0 1 key --window 0 g");
        co_await Until([this] { return seen.click && seen.key; });
        Application::RequestQuit();
    }

    Seen& seen;
};

TEST(RealWindow, FollowsItsSizeAndTakesAClickAndAKey) {
    Seen seen;
    const auto build = [&seen] {
        const Ref<Object> canvas = Object::Create("Canvas"), corner = canvas->AddChild("Button");
        canvas->Add<Canvas>();
        canvas->Add<Visitor>(seen);
        corner->Add<Image>()->Box().Pin({1, 1}).size = {300, 150};
        corner->Add<Button>()->clicked += [&seen] { seen.click = true; };
    };
    const TempDir data;
    // The window starts at a size other than 500 by 300, so the wait for that size cannot end
    // before the resize.
    RunInWindow({data.Path(), {}, {640, 360}}, {.scenes = {{"Window", build}}});
    EXPECT_TRUE(seen.resize);
    EXPECT_TRUE(seen.click);
    EXPECT_TRUE(seen.key);
}

} // namespace
