/*
 * Opens a sampler scene that shows the theme's widgets, or builds a separate canvas, and checks
 * what a player would meet: text that fits, targets large enough to hit, dialogs that block what
 * lies beneath, and labels that follow the language. Input is queued and takes effect as frames
 * run.
 */
#include "content/screens/pane.h"

#include "content/screens/theme_sampler.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "kits/translation/translations.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace {

class PaneTest : public EngineTest {
protected:
    GameDefinition Game() override { return {.scenes = {{"Sampler", &BuildThemeSampler}}}; }

    void Tap(std::string_view name) {
        QueueTap(name);
        Frames(2);
    }
};

TEST_F(PaneTest, TextsFitAndTargetsAreLargeOnEveryScreenInBothLanguages) {
    for (const Int2 size : {Int2(960, 720), Int2(1280, 720), Int2(1680, 720)}) {
        for (const std::string_view language : {Translations::kEnglish, Translations::kRussian}) {
            // No frame runs between these changes and the reading of the widgets, so
            // Widget::Visible() itself has to give the layout for the new size and language.
            Display::Get().size = size;
            Translations::SetLanguage(language);
            for (const Widget& widget : Widget::Visible()) {
                EXPECT_FALSE(widget.overflows) << widget.text;
                const Vec2 extent = widget.object->Get<UiRect>()->Local().Size();
                if (widget.tappable) EXPECT_GE(std::min(extent.x, extent.y), 56) << widget.object->name;
            }
        }
    }
}

TEST_F(PaneTest, KeepsToTheSafeAreaWhileADialogCoversEverything) {
    Device::Profile().safeArea = {.left = 90};
    Frames();
    EXPECT_FLOAT_EQ(WidgetNamed("Controls").rect.min.x, 90 + Theme::kMargin);
    Tap("DialogButton");
    // The dimmer ignores the safe area and reaches the screen's edges, unlike the controls, which
    // start 90 plus the margin from the left.
    EXPECT_EQ(WidgetNamed("Dimmer").rect, Display::Get().Area());
    EXPECT_FALSE(WidgetNamed("SettingsButton").tappable);
    Tap("CloseButton");
    EXPECT_TRUE(WidgetNamed("SettingsButton").tappable);
}

TEST_F(PaneTest, TogglesShowTheirStateAndAProgressBarIgnoresTouches) {
    for (const char* name : {"Toggle", "Third", "Progress"}) Tap(name);
    const auto marked = [](const char* name) {
        return World::FindNamed(name)->Require("CheckMark")->Active();
    };
    EXPECT_TRUE(marked("Toggle"));
    EXPECT_TRUE(marked("Third"));
    EXPECT_FALSE(marked("First"));
    // Exact equality holds because the tap must leave the value untouched.
    EXPECT_EQ(World::FindNamed("Progress")->Get<Slider>()->Value(), 0.4f);
}

TEST_F(PaneTest, LabelsFollowTheLanguageEvenHiddenUnlessCodeHasWrittenInThem) {
    const Pane hidden = ScreenCanvas("Other").Inactive();
    const Ref<Label> kept = hidden.Label("Kept", "MetalStorage"),
                     written = hidden.Button("Written", "MetalStorage");
    // Text written by code takes this label out of translation, so the later change of language
    // must not overwrite it.
    written->SetText("12");
    Translations::SetLanguage(Translations::kRussian);
    EXPECT_EQ(kept->Text(), "Металл");
    EXPECT_EQ(written->Text(), "12");
}

TEST_F(PaneTest, ReportsEveryTapTargetAndEveryMistake) {
    std::vector<std::string> built;
    Pane::TapTargetBuilt() += [&](Object& target) { built.push_back(target.name); };
    const Pane screen = ScreenCanvas("Other");
    screen.Button("A");
    screen.Switch("B");
    screen.Option("C");
    screen.Choice("Choice", {{"D", "MaxLevel"}});
    screen.RoundButton("E", "no-such-icon");
    // The choice reports its option "D" but not itself, and the button with the unknown icon is
    // still built and reported.
    EXPECT_THAT(built, testing::ElementsAre("A", "B", "C", "D", "E"));
    EXPECT_EQ(TakeLogged("no-such-icon"), 1);
    // A plain label has nothing that could take a click, so asking for one throws.
    EXPECT_THROW(screen.Label("Text").OnClick([] {}), MissingReference);
}

} // namespace
