/*
 * Plays short scripts against a small shop scene and checks both the answers they write and
 * whether the run succeeded. Play gives each script a new Playthrough, while `folder` lasts for
 * the whole test and holds the files that scripts include or write. The scripts rely on the names,
 * texts and ranges in BuildShop, so the two have to change together.
 */
#include "playtest/script.h"

#include <sstream>

#include "content/screens/pane.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/graphics/picture_file.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "outside/analytics/local_analytics.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

void BuildShop() {
    const Pane screen = ScreenCanvas("Screen").Column();
    const Ref<Label> balance = screen.Label("Balance").Text("1,500 $");
    screen.Button("Earn").OnClick([balance] {
        // Counts up from the stored value, or from 0 if there is none: the script gives 5, taps
        // once and expects 6.
        SaveFile::Save("Money", SaveFile::Load("Money", 0) + 1);
        // The delay of 2 lies within the 3 that the script's `until text` allows, so the wait has
        // something to wait for and still succeeds.
        balance->CallAfter(2, [balance] { balance->SetText("Paid in full"); });
        LocalAnalytics().Send("earned", {});
    });
    // A logged error fails a script unless an `allow` line covers it; the tests try it both ways.
    screen.Button("Fail").OnClick([] { Log::Error("The till is broken."); });
    screen.Button("Leave").OnClick(&Application::RequestQuit);
    screen.Button("Help").OnClick([] { Device::OpenLink("https://example.org/help"); });
    screen.Button("Disabled").As<Button>()->SetInteractable(false);
    screen.Button("Hidden").Inactive();
    // Two things lie over this button: its own child Sticker, and Lid, a later sibling. The
    // failing tap must name Shelf/Lid, so a button's own child does not count as covering it.
    screen.Group("Shelf").Column().Button("Covered").Group("Sticker").Stretch();
    screen.Part("Shelf").Group("Lid").Stretch().Tinted(kBlack);
    // The range is what `slide Volume 11` must be refused by, while 7 is accepted and stored as a
    // whole number.
    screen.Slider("Volume", 0, 10).As<Slider>()->changed +=
        [](float value) { Prefs::SetInt("Volume", RoundToInt(value)); };
    Input::Updated() += [] {
        if (Input::Pressed(Key::G)) SaveFile::Save("Key", "G");
    };
}

class ScriptTest : public testing::Test {
protected:
    // The answers, from a new playthrough.
    std::string Play(const std::string& text, bool succeeds,
                     Script::OnFailure onFailure = Script::OnFailure::Stop) {
        // New for each Play, so nothing saved leaks into the next script, while the launches
        // within one script share it. Declared before the game, it is also removed after it.
        const TempDir data;
        Playthrough game({.game = [] { return GameDefinition{.scenes = {{"Shop", &BuildShop}}}; },
                          .dataDir = data.Path()});
        std::istringstream lines(text);
        std::ostringstream answers;
        // The lines come from the stream, and test.play itself is never written. Its path gives
        // the folder in which includes are looked up.
        EXPECT_EQ(Script(game, answers).Run(lines, folder.Path() / "test.play", onFailure), succeeds)
            << text << '\n'
            << answers.str();
        return answers.str();
    }

    TempDir folder;
};

TEST_F(ScriptTest, PlaysAndReadsAcrossLaunches) {
    // The # starts a comment here, but the one inside the quoted "a # b" below must survive as
    // part of the value.
    ASSERT_TRUE(WriteFile(folder.Path() / "common/earn.play", "tap Screen/Earn # by its path\n"));
    const std::string answers = Play(R"(
        given save Money 5
        given save Car {"name": "a # b", "wheels": [1, 2]}
        launch
        expect text Balance 1,500
        include common/earn.play
        expect save Money == 6
        until text Balance Paid in full 3
        until save Money > 5
        slide Volume 7
        key g
        if visible Hidden then tap Hidden
        if not hidden Help then tap Help
        expect link example.org/help
        allow till is broken
        tap Fail
        background 60
        kill
        expect pref Volume == 7
        launch
        expect event earned
        expect save Key == "G"
        expect save Car == {"name": "a # b", "wheels": [1, 2]}
        find Ear*
        tap Leave
        expect not running)",
                                     true);
    EXPECT_THAT(answers, HasSubstr(R"("name":"Earn")"));
}

TEST_F(ScriptTest, StopsAtTheFirstFailureAndSaysWhy) {
    // A file that includes itself has to end in an error that names the file and line, not in
    // endless reading.
    ASSERT_TRUE(WriteFile(folder.Path() / "loop.play", "include loop.play"));
    const std::pair<std::string, std::string> cases[] = {
        {"tap Hidden", "not visible"},
        {"tap Disabled", "disabled"},
        {"tap Covered", "Shelf/Lid"},
        {"tap Fail", "till is broken"},
        {"expect text Balance 500", "1,500"},
        {"until scene Town 1", "after 1 s the scene is Shop"},
        {"expect save Money", "not stored"},
        {"expect event earned", "not been sent"},
        {"given save Money 1", "is running"},
        {"slide Volume 11", "from 0 to 10"},
        {"wait soon", "not a number"},
        {"wait 1 2", "too many"},
        {"dance", "no command"},
        {"device colour 1", "colour"},
        {"include loop.play", "loop.play:1"},
        {"include none.play", "cannot read"},
        {"quit\nwidgets", "not running"},
        {"monkey 60", "till is broken"}};
    // The closing `prefs` answers with "values", so the absence of that word shows that the script
    // stopped at the failing line.
    for (const auto& [line, reason] : cases) {
        const std::string answers = Play("launch\n" + line + "\nprefs", false);
        EXPECT_THAT(answers, HasSubstr(reason));
        EXPECT_THAT(answers, testing::Not(HasSubstr("values")));
    }
    // With GoOn the same `prefs` is reached, yet the run as a whole still counts as failed.
    EXPECT_THAT(Play("dance\nprefs", false, Script::OnFailure::GoOn), HasSubstr("values"));
}

TEST_F(ScriptTest, TheMonkeyRelaunchesAndRepeatsItself) {
    // Without the `allow`, a tap on Fail would end the run, as the last case above shows. The
    // Leave button gives the monkey a way to quit the game, hence the relaunches.
    const std::string script = "allow till\nlaunch\nmonkey 60\nexpect running\nsave\nevents";
    const std::string answers = Play(script, true);
    EXPECT_THAT(answers, testing::ContainsRegex(R"("relaunches":[1-9])"));
    // The whole text is compared, so the saved values and the events must match too, not just the
    // number of relaunches.
    EXPECT_EQ(Play(script, true), answers);
}

TEST_F(ScriptTest, DrawsAndMeasuresWithoutADisplay) {
    const std::string file = folder.Path() / "shots/shop.png";
    EXPECT_THAT(Play("launch\nshot " + file + "\nstats\nbench 0.1", true),
                testing::ContainsRegex(R"("triangles":[1-9])"));
    const std::optional<Bitmap> picture = DecodePicture(ReadFile(file).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Int2(1280, 720));
    // The size alone would also fit a blank picture; a pixel in the button colour shows that the
    // interface was drawn.
    EXPECT_THAT(picture->Pixels(), testing::Contains(ToPixel(Palette::kPlainButton)));
}

} // namespace
