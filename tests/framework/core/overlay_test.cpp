/*
 * Runs the framework's overlays as a player meets them: dialogs, toasts, fades, the code gate, the
 * pause and the quality menu. Each test opens or builds a screen, taps or presses the back key,
 * plays on for long enough to let the screen answer, and then looks at the visible widgets and the
 * state behind them. The waits matter, since panels, fades and toasts take time to come and go.
 * Some handlers capture a test's locals by reference, so those locals must live until the handlers
 * have run.
 */
#include "engine/device/display.h"
#include "engine/render/graphics_settings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/pause/pause_controls.h"
#include "framework/core/ui/ordered_objects.h"
#include "framework/core/ui/quality_settings_menu.h"
#include "framework/core/ui/quit_menu.h"
#include "framework/core/ui/service_fade.h"
#include "framework/core/ui/service_message.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/devmenu/access_gate_window.h"
#include "framework/services/localization/languages.h"
#include "framework_test.h"

using namespace ZEB;

namespace {

class Overlays : public FrameworkTest {
protected:
    // Searches inactive objects too, because the fade's object does not show once it has cleared.
    static Ref<Object> FadeScreen() { return World::FindNamed("FadeScreen", Search::AlsoInactive); }
    void Tap(std::string_view name) {
        QueueTap(name);
        Play(0.5);
    }
    void PressBack() {
        QueueKey(Key::Escape);
        Play(1.5);
    }
};

// The last argument of OnAccept and OnCancel says whether the button closes the dialog. Accepting
// does not, so the cancel button is still there to be tapped afterwards, and that one closes it.
TEST_F(Overlays, ADialogAnswersItsButtonsAndOutlivesTheScene) {
    int accepted = 0, cancelled = 0;
    bool ticked = false;
    WarningPanel::Show("Sure?", true, false)
        .SetToggle(
            "Remember", [&](bool on) { ticked = on; }, false)
        .OnAccept([&] { ++accepted; }, false)
        .OnCancel([&] { ++cancelled; }, true);
    Loader::SwitchToScene("Scene_Day");
    Settle();

    Tap("Option");
    Tap("AcceptButton");
    EXPECT_TRUE(ticked);
    EXPECT_EQ(accepted, 1);
    Tap("CancelButton");
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_FALSE(Shown("Frame"));
}

TEST_F(Overlays, ThePresetsFitInBothLanguagesAndOnlyATapBesideEndsTheWait) {
    // The flags of the second preset are bound here, so that both can be called without arguments.
    const std::function<WarningPanel&()> presets[] = {
        &WarningPanel::ShowUpdateApplication,
        std::bind_front(&WarningPanel::ShowWarningTryLater, true, false)};
    // Two presets in two languages must give four different texts; one left untranslated would
    // make the set smaller.
    std::set<std::string> messages;
    for (const Language language : {Language::English, Language::Russian}) {
        Languages::SetLanguage(language);
        for (const auto& show : presets) {
            // The message is to go by itself after one second. It is read at 0.5 and must be gone
            // by 2.
            show().HideMessage(1);
            Play(0.5);
            messages.insert(WidgetNamed("Message").text);
            for (const Widget& widget : Widget::Visible()) EXPECT_FALSE(widget.overflows) << widget.text;
            Play(1.5);
            EXPECT_FALSE(WarningPanel::IsShown());
        }
    }
    EXPECT_EQ(messages.size(), 4u);

    // This panel is not given a time to hide. A tap on its frame leaves it up, and one in the
    // corner of the screen closes it.
    WarningPanel::ShowPleaseWait(true, false);
    Play(0.5);
    Tap("Frame");
    EXPECT_TRUE(WarningPanel::IsShown());
    QueueTap(Vec2(10, 10));
    Play(0.5);
    EXPECT_FALSE(WarningPanel::IsShown());
}

// The first press opens the question and the second closes it without quitting. Only the accept
// button, after a third press, asks the application to quit.
TEST_F(Overlays, TheBackKeyAsksBeforeItQuits) {
    Object::Create("Menu")->Add<QuitMenu>();
    PressBack();
    EXPECT_TRUE(Shown("AcceptButton"));
    PressBack();
    EXPECT_FALSE(Shown("AcceptButton"));
    EXPECT_FALSE(Application::QuitRequested());

    PressBack();
    Tap("AcceptButton");
    EXPECT_TRUE(Application::QuitRequested());
}

// A toast of one second is still up at 0.8 and gone at 1.3. A duration of 0 means no end, so it
// stays for five seconds and more, until Hide is called.
TEST_F(Overlays, AToastGoesAfterItsTimeOrWhenTold) {
    ServiceMessage::Show("Saved", 1);
    Play(0.8);
    EXPECT_EQ(WidgetNamed("Message").text, "Saved");
    Play(0.5);
    EXPECT_FALSE(Shown("Message"));

    ServiceMessage::Show("Downloading", 0);
    Play(5);
    EXPECT_TRUE(Shown("Message"));
    ServiceMessage::Hide(0);
    Frames(3);
    EXPECT_FALSE(Shown("Message"));
}

// The first fade is cut at 0.5 of its 2 seconds, and its callback runs before that of the fade
// replacing it. Playing on for 3 seconds passes the time at which the first would have ended, so a
// second call would show in the string.
TEST_F(Overlays, AFadeThatIsCutShortStillCallsBackOnce) {
    std::string ended;
    ServiceFade::FadeScreen(1, 2, [&] { ended += "dark "; });
    Play(0.5);
    ServiceFade::FadeScreen(0, 0.5f, [&] { ended += "clear"; });
    Play(3);
    EXPECT_EQ(ended, "dark clear");
    EXPECT_FALSE(Shown("FadeScreen"));
}

// Such a fade cannot move. An endless one ends where it is instead of keeping a scene change dark for ever;
// one whose duration is no number takes its alpha at once, as one of no duration does.
TEST_F(Overlays, AFadeWithoutAnEndInSightEndsAtOnce) {
    for (const auto& [duration, alpha] :
         {std::pair{std::numeric_limits<float>::infinity(), 0.f}, {std::nanf(""), 1.f}}) {
        // Starting from 0 tells the two cases apart: the endless fade stays at 0, the other jumps
        // to 1.
        ServiceFade::SetAlpha(0);
        bool ended = false;
        ServiceFade::FadeScreen(1, duration, [&] { ended = true; });
        Frames(2);
        EXPECT_TRUE(ended) << duration;
        EXPECT_EQ(FadeScreen()->Get<CanvasGroup>()->alpha, alpha) << duration;
    }
}

// Transparent black asks for the fade's own colour, also when float error has left a trace of something in
// it.
TEST_F(Overlays, ANearlyClearColourGivesTheFadesOwn) {
    // A fade of no duration sets its colour at once, so it can be read on the next line.
    ServiceFade::FadeScreen(1, 0, [] {});
    const Color own = FadeScreen()->Get<Graphic>()->color;
    ServiceFade::FadeScreen(1, 0, [] {}, Color(1, 0, 0));
    EXPECT_EQ(FadeScreen()->Get<Graphic>()->color, Color(1, 0, 0));
    // An alpha of 5e-6 still counts as clear, while the 1e-4 below is taken as a colour of its
    // own. The fade's colour also comes back after the red, so a colour passed in does not replace
    // it for good.
    ServiceFade::FadeScreen(1, 0, [] {}, Color(1e-6f, 0, 0, 5e-6f));
    EXPECT_EQ(FadeScreen()->Get<Graphic>()->color, own);
    ServiceFade::FadeScreen(1, 0, [] {}, Color(0, 0, 0, 1e-4f));
    EXPECT_EQ(FadeScreen()->Get<Graphic>()->color, Color(0, 0, 0, 1e-4f));
}

// A callback that starts the next fade each time it runs must not keep the interruption going.
TEST_F(Overlays, AnInterruptedFadeWhoseCallbackAlwaysFadesAgainLetsTheNewFadeStart) {
    constexpr int kEnough = 50; // so that a fault shows as a count rather than as a hang
    int runs = 0;
    // The function has to call itself by name, which a lambda held in an auto variable could not
    // do.
    std::function<void()> again = [&] {
        if (++runs < kEnough) ServiceFade::FadeScreen(1, 1, again);
    };
    ServiceFade::FadeScreen(1, 1, again);
    Play(0.2);
    bool cleared = false;
    ServiceFade::FadeScreen(0, 0.5f, [&] { cleared = true; });
    // By the time the interrupting call returns, the interrupted callback has run just once,
    // although it asked for another fade.
    EXPECT_EQ(runs, 1);
    // The 49 runs that are left come from fades of one second each, so 60 seconds give them room.
    ASSERT_TRUE(PlayUntil([&] { return runs == kEnough; }, 60));
    TakeLogged("The current dimming operation is interrupted");
    EXPECT_TRUE(cleared);
}

// Each OnAccept adds to what is there; closing stays where the first call that asked for it put it.
TEST_F(Overlays, EveryAcceptAddsItsActionAndTheCloseComesWhereFirstAsked) {
    std::string calls;
    // Writes the mark as a small letter while the panel is shown and as a capital once it is
    // closing, so one string tells both the order of the actions and where the close fell among
    // them.
    const auto note = [&](char mark) {
        return [&calls, mark] { calls += WarningPanel::IsShown() ? mark : char(std::toupper(mark)); };
    };
    WarningPanel::Show("Sure?", true, false).OnAccept(note('a'), true).OnAccept(note('b'), true);
    Play(0.5);
    Tap("AcceptButton");
    EXPECT_EQ(calls, "aB"); // b ran after the close had begun
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(Overlays, OnlyTheTopViewIsVisibleAndNoneUnderAnAd) {
    const Ref<Object> lower = Object::Create("Lower"), upper = Object::Create("Upper");
    const auto visible = [&] {
        Frames(2);
        // The reference to the upper view turns empty once that view is destroyed, so it is tested
        // before use.
        return std::pair(lower->ActiveSelf(), upper && upper->ActiveSelf());
    };
    // The view added last is on top. An ad hides both without losing their order, and when the
    // upper view is destroyed the lower one shows again.
    lower->Add<OrderedSceneObject>();
    upper->Add<OrderedSceneObject>();
    EXPECT_EQ(visible(), std::pair(false, true));
    AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_EQ(visible(), std::pair(false, false));
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(visible(), std::pair(false, true));
    upper->Destroy();
    EXPECT_EQ(visible(), std::pair(true, false));
}

// A wrong code neither calls back nor closes the window, so the same window can take the next try.
// The right one calls back once and destroys the window, which empties the reference.
TEST_F(Overlays, TheGateOpensOnlyForItsCode) {
    int passed = 0;
    const auto gate =
        ZEB::Utility::AccessGateWindow::Open("42", [&](const std::string&) { ++passed; }, "", true);
    const auto enter = [&](std::string_view code) {
        gate->object->GetInChildren<InputField>()->SetText(std::string(code));
        gate->CheckValidPassword();
        Frames(2);
    };
    enter("41");
    EXPECT_EQ(passed, 0);
    enter("42");
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(gate);
}

TEST_F(Overlays, TheBackgroundPausesButCannotUndoThePlayersPause) {
    app->SetPaused(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    app->SetPaused(false);
    EXPECT_FALSE(PauseManager::IsPaused());

    // The player's pause is set first, then the app goes to the background and returns. The return
    // must lift only the background's pause, and setting the time scale must not start the clock
    // either.
    PauseManager::SetPause(true);
    app->SetPaused(true);
    app->SetPaused(false);
    Time::SetScale(1); // as a careless component might
    Play(1);
    const float stopped = Time::Now();
    Play(1);
    EXPECT_EQ(Time::Now(), stopped);

    // One toggle is enough to resume, so the trip to the background has not left a second pause
    // behind.
    PauseManager::TogglePause();
    Play(1);
    EXPECT_NEAR(Time::Now(), stopped + 1, 0.05);
}

void BuildPausePanel(Object& screen) {
    screen.Add<Canvas>();
    const auto element = [&screen](std::string name, Vec2 size) {
        const Ref<Object> element = screen.AddChild(std::move(name));
        element->Add<UiRect>()->Pin(Vec2(0.5f)).size = size;
        element->Add<Image>();
        return element;
    };
    // The dimmer is added before the frame and so lies under it. It fills the whole canvas, and a
    // tap that misses the frame lands on it.
    const Ref<Object> blocker = element("Dimmer", {1280, 720}), frame = element("Frame", {400, 200});
    const Ref<PausePanel> panel = screen.Add<PausePanel>();
    panel->pannel = frame;
    panel->blocker = blocker;
}

TEST_F(Overlays, ThePausePanelShowsThePauseAndKeepsTheScreenAwakeMeanwhile) {
    // Any value other than kNeverSleep would do here: the panel has to put back what it found when
    // the pause ends.
    Display::Get().sleepTimeout = 30;
    const Ref<Object> screen = BuildObject("Pause", {}, BuildPausePanel);
    Play(0.5);
    EXPECT_FALSE(Shown("Frame"));
    PressBack();
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(Shown("Frame"));
    EXPECT_EQ(Display::Get().sleepTimeout, Display::kNeverSleep);

    QueueTap({20, 20}); // beside the panel
    Play(0.5);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(Shown("Frame"));
    EXPECT_EQ(Display::Get().sleepTimeout, 30);

    // Disabling the panel during a pause lifts the pause, and a disabled panel no longer answers
    // the back key. Otherwise the game could stay paused with no panel to resume it.
    PressBack();
    screen->Get<PausePanel>()->SetEnabled(false);
    EXPECT_FALSE(PauseManager::IsPaused());
    PressBack();
    EXPECT_FALSE(PauseManager::IsPaused());
}

void BuildQualityMenu(Object& screen) {
    screen.Add<Canvas>();
    const auto element = [&screen](std::string name, Vec2 position) {
        const Ref<Object> element = screen.AddChild(std::move(name));
        element->Add<UiRect>()->Pin(Vec2(0.5f), position).size = {100, 60};
        return element;
    };
    QualitySettingsMenu& menu = *screen.Add<QualitySettingsMenu>();
    menu.levelName = element("Level", {0, 100})->Add<Label>();
    menu.fillProgress = element("Fill", {0, 0})->Get<UiRect>();
    // The sign of x decides which field gets the button: Better at 200 raises the level, Worse at
    // -200 lowers it.
    for (const auto& [name, x] : {std::pair{"Better", 200.f}, {"Worse", -200.f}}) {
        const Ref<Object> button = element(name, {x, 0});
        button->Add<Image>();
        (x > 0 ? menu.increaseLevel : menu.decreaseLevel) = button->Add<PointerClickHandler>();
    }
}

// The bar and the name follow each step, and the preference too; the picture changes as the menu closes.
TEST_F(Overlays, TheQualityMenuStepsWithinItsLevelsAndAppliesTheLastOneOnClosing) {
    GraphicsSettings& graphics = GraphicsSettings::Get();
    // The levels run from 0 to 2, so starting at 1 fills half of the bar. The first tap reaches 2
    // and the second has nowhere to go. The preference is 2 by then, while the graphics stay at 1
    // until the screen is switched off.
    ASSERT_EQ(graphics.QualityLevel(), 1);
    const Ref<Object> screen = BuildObject("Quality", {}, BuildQualityMenu);
    Play(0.5);
    EXPECT_EQ(screen->Require("Fill")->Get<UiRect>()->anchorMax.x, 0.5f);
    Tap("Better");
    Tap("Better");
    EXPECT_EQ(WidgetNamed("Level").text, "High");
    EXPECT_EQ(screen->Require("Fill")->Get<UiRect>()->anchorMax.x, 1);
    EXPECT_EQ(Prefs::GetInt(QualitySettingsMenu::settingLevelPref), 2);
    EXPECT_EQ(graphics.QualityLevel(), 1);
    screen->SetActive(false);
    EXPECT_EQ(graphics.QualityLevel(), 2);

    // A new menu applies the saved level as it is built, before a frame is played. The first
    // screen is inactive by now, so the taps and the level's name belong to this one, and Worse at
    // level 0 changes nothing.
    Prefs::SetInt(QualitySettingsMenu::settingLevelPref, 0);
    BuildObject("Again", {}, BuildQualityMenu);
    EXPECT_EQ(graphics.QualityLevel(), 0);
    Play(0.5);
    Tap("Worse");
    EXPECT_EQ(WidgetNamed("Level").text, "Low");
}

} // namespace
