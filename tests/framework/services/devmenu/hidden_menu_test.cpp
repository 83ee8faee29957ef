/*
 * Drives the hidden developer menu inside a one-scene game by queueing taps and typed text,
 * running frames, and then reading the active scene, widgets, preferences and log. A gate that
 * asks for a code stands before the menu, whose contributions come from the shared list
 * Extension::All(). Tests that contribute to the menu fill that list before opening it. The
 * overlay tests go round the menu and add TestHelper to the ServiceContainer themselves.
 */
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/host/service_container.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/devmenu/hidden_window.h"
#include "framework/services/devmenu/test_helper.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace {

using namespace ZEB;
using Extension = Utility::HiddenMenuExtensionAttribute;
using Kind = Utility::HiddenMenuExtension;
using testing::HasSubstr;

class HiddenMenuTest : public EngineTest {
protected:
    GameDefinition Game() override {
        const auto build = [] {
            const Ref<Object> spot =
                CanvasConstructor::AddObject("Spot", CanvasConstructor::CreateSimpleCanvas());
            spot->Add<Image>();
            spot->Add<HiddenInformation>();
        };
        return {.scenes = {{"Home", build}}};
    }

    // The frames after each tap keep a series apart as separate presses. The name can be that of
    // an object, such as Spot, or a control's label: Tap("Line") below reaches a button whose
    // object is named Button.
    void Tap(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QueueTap(name);
            Frames(3);
        }
    }

    // Goes straight to the gate without the six taps. The field is tapped first so that it takes
    // the typed text, and a frame runs before Enter so that the text has arrived when the code is
    // checked. The last ten frames let the menu come up, as callers look for its widgets at once.
    void OpenWithTheCode() {
        HiddenInformation::ShowAccessWindow();
        Tap("InputField");
        Input::Queue(TypedText{HiddenInformation::passValue()});
        Frames();
        Tap("Enter");
        Frames(10);
    }
};

TEST_F(HiddenMenuTest, OnlySixQuickTapsLeadToTheGate) {
    Tap("Spot", 5);
    // The pause ends the first series. Ten taps have no effect, and the eleventh succeeds as the
    // sixth of the second series; had the count survived the pause, the gate would have opened one
    // tap after it.
    Play(8);
    Tap("Spot", 5);
    EXPECT_EQ(World::ActiveScene()->Name(), "Home");
    Tap("Spot");
    EXPECT_FALSE(World::FindScene("Home"));
    Tap("Cancel");
    EXPECT_EQ(World::ActiveScene()->Name(), "Home");
    EXPECT_FALSE(HiddenInformation::isOpened());
}

TEST_F(HiddenMenuTest, PressesOnAColliderCountAsTaps) {
    World::FindNamed("Spot")->Destroy();
    const Ref<Object> eye = Object::Create("Eye"), crate = Object::Create("Crate");
    eye->tag = Camera::kMainTag;
    eye->Add<Camera>();
    crate->SetPosition(kForward * 5.f);
    crate->Add<BoxCollider>(Vec3(1));
    crate->Add<HiddenInformation>();
    // Six taps near the corner miss the crate and must leave Home active; six at (640, 360), the
    // middle of a 1280 by 720 screen, hit it. The miss is tried first because the hit leaves Home.
    for (const auto& [point, scene] : {std::pair(Vec2(20, 20), "Home"), {Vec2(640, 360), "HiddenMenu"}}) {
        for (int i = 0; i < 6; ++i) {
            Frames(3);
            QueueTap(point);
        }
        Frames(3);
        EXPECT_EQ(World::ActiveScene()->Name(), scene);
    }
}

TEST_F(HiddenMenuTest, ContributionsFillRowsByPriorityAndAFailingOneIsSkipped) {
    Extension::All().assign(8, {Kind::Utility, "Plain",
                                +[](Ref<Object> row) { CanvasConstructor::AddButton(row, "Plain", {}); }});
    // These stand behind the eight Plain entries in the list, yet Bad.Add with priority 9 is
    // attached first and First with 5 comes next. Plain gives no priority and ranks below both.
    Extension::All().insert(
        Extension::All().end(),
        {{Kind::Utility, "First", +[](Ref<Object> row) { CanvasConstructor::AddButton(row, "First", {}); },
          5},
         {Kind::Utility, "Bad.Add", +[](Ref<Object>) { throw std::runtime_error("no"); }, 9},
         {Kind::BuildInfo, "Info", +[](std::string& text) { text += "extra\n"; }},
         {Kind::GUIBlock, "Block", +[](Ref<Object>, float height) { return height + 900; }},
         {Kind::OnClosed, "Closed", +[] { Prefs::SetInt("closed", 1); }}});
    Prefs::SetInt("old", 1);
    Device::Profile().processorCount = 6;
    OpenWithTheCode();
    EXPECT_EQ(TakeLogged("Hidden menu attach Utility extension failed. Target: Bad.Add"), 1);
    const Ref<Object> list = World::FindNamed("Vertical");
    // The failing entry came first and left its row empty; the other nine fill two more.
    EXPECT_EQ(list->Get<UiRect>()->size.y, 280);
    EXPECT_TRUE(list->Children().at(1)->Children().empty());
    EXPECT_EQ(list->Children().at(2)->Children().at(0)->GetInChildren<Label>()->Text(), "First");
    EXPECT_EQ(list->Children().at(3)->Children().size(), 2u);
    EXPECT_THAT(WidgetNamed("BuildInfo").text, testing::EndsWith("\nextra"));
    EXPECT_THAT(WidgetNamed("BuildInfo").text,
                HasSubstr(fmt::format("Engine: <b>{}</b>", Device::kEngineVersion)));
    EXPECT_THAT(WidgetNamed("BuildInfo").text, HasSubstr("Core: 6x2400hz Android 14"));
    EXPECT_GT(World::FindNamed("BuildInfo")->Get<Label>()->outline.a, 0);
    // Block returned 900 more than the height it was given, so the content is taller than its view
    // and the handle must be shorter than its track.
    EXPECT_LT(WidgetNamed("Handle").rect.Size().y, WidgetNamed("Scroll").rect.Size().y);
    // Nothing of the content lies under the scrollbar.
    const float bar = WidgetNamed("Scroll").rect.min.x;
    EXPECT_NEAR(WidgetNamed("BuildInfo").rect.max.x, bar, 0.01f);
    EXPECT_NEAR(WidgetNamed("Close").rect.max.x, bar - 5, 0.5f); // less the row's padding, in pixels
    // Clearing comes before closing: the Closed callback writes its key only as the menu closes,
    // so that key survives while "old" is gone.
    Tap("Clear data");
    Tap("Close");
    EXPECT_EQ(World::ActiveScene()->Name(), "Home");
    EXPECT_TRUE(Prefs::Has("closed") && !Prefs::Has("old"));
}

TEST_F(HiddenMenuTest, TheOverlayCountsAdsAndErrorsAndSetsTheTimeScale) {
    ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
    AdsInterop::SetFullscreenAdVisible(true);
    AdsInterop::SetFullscreenAdVisible(false);
    Log::Warning("unlisted");
    // Only this entry is counted, not the warning before it. In the copied text the trace loses
    // its blank line and keeps three lines, "a", "b" and "c", so "d" is missing.
    Log::Write({LogLevel::Error, "boom", "a\n\nb\nc\nd"});
    EXPECT_EQ(TakeLogged("boom"), 1);
    Play(1.1);
    EXPECT_THAT(World::FindNamed("SystemInfo")->GetInChildren<Label>()->Text(),
                HasSubstr("Inter count 1\nTime: 00:01 FPS: 60"));
    EXPECT_EQ(WidgetNamed("Errors").text, "ERRORS: 1");
    std::string copied;
    Device::System().copyToClipboard = [&](const std::string& text) { copied = text; };
    Tap("CopyErrors");
    EXPECT_EQ(copied, "-- boom\n > a\n > b\n > c\n\n");
    Tap("Errors");
    // While the error log is open the button beneath takes no taps, so the log itself is tapped
    // next, before the slider and FpsButton are used.
    EXPECT_FALSE(WidgetNamed("FpsButton").tappable);
    Tap("ErrorLog");

    Device::Profile().language = "ru";
    QueueTap(World::Find<Slider>()->ScreenPointOf(5.9f));
    Frames(2);
    EXPECT_EQ(Time::Scale(), 2.5f);
    EXPECT_EQ(World::FindNamed("TimeScaleText")->GetInChildren<Label>()->Text(), "<b>Scale x2,5</b>");
    EXPECT_TRUE(Audio::AudioControllerBase::GetGroup(0).HandleTimeScale());
    Tap("FpsButton");
    EXPECT_EQ(WidgetNamed("FpsButton").text, "60");
    // Eighty frames at 59.6 per second last about 1.34 seconds, long enough for a new reading. The
    // rate is cut down to 59; rounding would give 60.
    for (int frame = 0; frame < 80; ++frame) app->RunFrame(1 / 59.6);
    EXPECT_EQ(WidgetNamed("FpsButton").text, "59");
}

// Its pieces are shares of the screen, whatever its size and shape, and so are their texts.
TEST_F(HiddenMenuTest, TheOverlayIsLaidOutInSharesOfTheScreen) {
    ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
    Log::Write({LogLevel::Error, "boom", ""});
    EXPECT_EQ(TakeLogged("boom"), 1);
    for (const Int2 size : {Int2(1280, 720), Int2(2400, 1080), Int2(768, 1024)}) {
        Display::Get().size = size;
        Frames(2);
        const Vec2 screen(size);
        // Width follows the longer side and height the shorter, whichever way the screen is
        // turned. At 1280 by 720 a button measures 83.2 by 43.2 pixels, at 768 by 1024 it measures
        // 66.56 by 46.08.
        const Vec2 button(0.065f * std::max(screen.x, screen.y), 0.06f * std::min(screen.x, screen.y));
        const Vec2 corner(0.01f * screen.x, 0.5f * screen.y); // its upper left, from the lower left
        const auto expect = [](std::string_view name, Vec2 upperLeft, Vec2 extent) {
            const Rect rect = WidgetNamed(name).rect;
            EXPECT_THAT(Vec2(rect.min.x, rect.max.y), IsNear(upperLeft, 0.01f)) << name;
            EXPECT_THAT(rect.Size(), IsNear(extent, 0.01f)) << name;
        };
        expect("FpsButton", corner, button);
        expect("TimeScale", corner + Vec2(1.1f * button.x, 0), button * Vec2(3, 1));
        expect("TimeScaleText", corner + Vec2(1.1f * button.x, button.y), button * Vec2(3, 1));
        // With y growing upwards, moving down subtracts. At 1280 by 720 the top of Errors is 360 -
        // 43.2 - 3 = 313.8 and that of CopyErrors 267.6; the gaps of 3 are pixels at every size.
        expect("Errors", corner - Vec2(0, button.y + 3), button * Vec2(2, 1));
        expect("CopyErrors", corner - Vec2(0, 2 * button.y + 6), button * Vec2(2, 1));
        const Rect info = WidgetNamed("SystemInfo").rect;
        EXPECT_THAT(Vec2(info.min.x, info.max.y), IsNear(Vec2(0, screen.y), 0.01f));
        EXPECT_LE(info.Size().x, screen.x / 2);
        EXPECT_EQ(World::FindNamed("FpsButton")->GetInChildren<Label>()->size, std::floor(button.y / 2));
        EXPECT_EQ(World::FindNamed("SystemInfo")->GetInChildren<Label>()->size, std::floor(button.y / 2));
    }
}

// From the scene's own load, also when the overlay comes later.
TEST_F(HiddenMenuTest, TheOverlayCountsTheSecondsSinceTheSceneLoaded) {
    Play(5);
    ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
    // Five seconds before the overlay and 1.1 with it make 6.1, shown as 6. Counted from the
    // overlay's own start it would read 1.
    Play(1.1);
    const Ref<Label> info = World::FindNamed("SystemInfo")->GetInChildren<Label>();
    EXPECT_THAT(info->Text(), HasSubstr("Scene: <b>Home</b> : 6 sec"));
    World::Load("Home");
    EXPECT_TRUE(PlayUntil([&] { return Contains(info->Text(), "Scene: <b>Home</b> : 2 sec"); }, 3));
}

TEST_F(HiddenMenuTest, ClearDataForgetsThePreferencesWithoutSavingThat) {
    Prefs::SetInt("old", 1);
    // Puts "old" into the stored preferences. Clearing then removes it from the running game only,
    // and since nothing saves before Kill(), the next launch finds it again.
    Prefs::Save();
    Frames();
    OpenWithTheCode();
    Tap("Clear data");
    EXPECT_FALSE(Prefs::Has("old"));
    Kill();
    Launch();
    EXPECT_TRUE(Prefs::Has("old"));
}

TEST_F(HiddenMenuTest, TheGateAlsoOpensUnderItsOlderName) {
    std::string passed;
    // The text typed below equals the first argument, and the callback then receives the third,
    // which is how "Home" gets into the empty string.
    HiddenInformation::AccessWindow::Open(
        "12", [&](const std::string& scene) { passed = scene; }, "Home", true);
    Frames(2);
    Tap("InputField");
    Input::Queue(TypedText{"12"});
    Frames();
    Tap("Enter");
    EXPECT_EQ(passed, "Home");
    EXPECT_FALSE(World::Find<HiddenInformation::AccessWindow>());
}

// Only their labels tell built controls apart.
TEST_F(HiddenMenuTest, BuiltControlsAreNamedByTheirKind) {
    const Ref<Object> row = CanvasConstructor::AddHorizontal(CanvasConstructor::CreateSimpleCanvas());
    EXPECT_EQ(CanvasConstructor::AddButton(row, "Rate app", {})->object->name, "Button");
    EXPECT_EQ(CanvasConstructor::AddToggle(row, "Test Helper", true, {})->object->name, "Toggle");
}

TEST_F(HiddenMenuTest, TheFrameworksOwnSwitchesWorkFromTheMenu) {
    using Utility::ZEBDebugExtensions;
    Extension::All() = {
        {Kind::Utility, "ZEBDebugExtensions", &ZEBDebugExtensions::AddDebugToggleToHiddenMenu},
        {Kind::Utility, "AudioControllerBase", &Audio::AudioControllerBase::AddMuteMusicToHiddenMenu},
        {Kind::GUILine, "Line", +[](Ref<Object> list) {
             CanvasConstructor::AddButton(list, "Line", [] { Prefs::SetInt("line", 1); });
         }}};
    OpenWithTheCode();
    EXPECT_FALSE(Utility::kAudioLog.IsEnabled());
    Tap("Debug ZEB");
    EXPECT_TRUE(Utility::kAudioLog.IsEnabled() && Utility::kSceneLog.IsEnabled());
    Tap("Debug ZEB");
    EXPECT_FALSE(Utility::kAudioLog.IsEnabled());
    // The switch starts in the on position, so a single tap turns the music off and mutes its
    // group.
    Tap("Enable Music");
    EXPECT_TRUE(Audio::AudioControllerBase::GetGroup(Audio::AudioGroupSettings::MUSIC).IsMuted());
    Tap("Line");
    EXPECT_TRUE(Prefs::Has("line"));
}

} // namespace
