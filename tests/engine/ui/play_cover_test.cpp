#include "engine/ui/play_cover.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "support/canvas_test.h"
#include "support/touches.h"

namespace {

class PlayCoverTest : public CanvasTest {
protected:
    // A panel with its way back in a corner.
    Ref<Object> AddScreen(Ref<Object> parent, const std::string& name, Vec2 size, bool beside = false) {
        const Ref<Object> screen = AddBox(parent, name, size)->object;
        screen->Add<PlayCover>()->beside = beside;
        const Ref<Button> back =
            AddBox(screen, name + "Back", {40, 40}, size / 2.f - 30.f)->object->Add<Button>();
        back->goesBack = true;
        back->clicked += [this, screen, name] {
            pressed += name;
            screen->SetActive(false);
        };
        return screen;
    }

    // What play hears of each key, and the back that was pressed, in a frame with the two keys.
    std::string Press(Key key) {
        pressed.clear();
        QueueKey(key);
        QueueKey(Key::Escape);
        Frames();
        heard = std::string(Input::Pressed(key) ? "key" : "") + (Input::Pressed(Key::Escape) ? "back" : "");
        return pressed;
    }

    std::string pressed, heard;
};

TEST_F(PlayCoverTest, TheBackKeyClosesTheTopScreenFirstAndPlayHearsNothingUnderIt) {
    const Ref<Object> shop = AddScreen(canvas, "Shop", {800, 600});
    AddScreen(shop, "Question", {300, 200});
    Frames();
    EXPECT_EQ(Press(Key::G), "Question");
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Press(Key::G), "Shop");
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Press(Key::G), "");
    EXPECT_EQ(heard, "keyback") << "with nothing up, both are play's";
}

// A cover drawn later is on top, whatever covers were made first; a faded one is not up at all.
TEST_F(PlayCoverTest, TheTopIsWhatIsDrawnLastAndAFadedScreenIsNotUp) {
    const Ref<Object> first = AddScreen(canvas, "First", {800, 600});
    const Ref<Object> second = AddScreen(canvas, "Second", {400, 300});
    first->SetSiblingIndex(-1);
    Frames();
    EXPECT_EQ(Press(Key::G), "First");
    second->Add<CanvasGroup>()->interactable = false;
    Frames();
    EXPECT_EQ(Press(Key::G), "");
    EXPECT_EQ(heard, "keyback");
}

// Nothing is pressed that a tap could not reach, and nothing under the top screen either.
TEST_F(PlayCoverTest, AWayBackThatIsCoveredOrUnderTheTopScreenIsNotPressed) {
    AddScreen(canvas, "Shop", {800, 600});
    const Ref<Object> hint = AddBox(canvas, "Hint", {1280, 720})->object;
    Frames();
    EXPECT_EQ(Press(Key::G), "") << "the hint lies over the way back";
    hint->SetActive(false);
    const Ref<Object> tip = AddBox(canvas, "Tip", {100, 100}, {-500, -300})->object;
    tip->Add<PlayCover>();
    Frames();
    EXPECT_EQ(Press(Key::G), "") << "the shop's way back is not the tip's";
    EXPECT_EQ(heard, "");
    tip->SetActive(false);
    EXPECT_EQ(Press(Key::G), "Shop");
}

// A panel beside play leaves it every key but the back; a camera that took the view covers it without a way
// back, so the back does nothing.
TEST_F(PlayCoverTest, APanelBesideTakesOnlyTheBackAndACameraTakesEverything) {
    AddScreen(canvas, "Sale", {400, 300}, true);
    Input::Queue(KeyChange{Key::W, true});
    Frames();
    EXPECT_EQ(Press(Key::G), "Sale");
    EXPECT_EQ(heard, "key");
    EXPECT_TRUE(Input::Held(Key::W));

    const Ref<Object> camera = Object::Create("ShowCamera");
    camera->Add<PlayCover>();
    Frames();
    EXPECT_EQ(Press(Key::G), "");
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(Input::Held(Key::W)) << "a held key is at rest under a screen";
    camera->SetActive(false);
    Frames();
    EXPECT_TRUE(Input::Held(Key::W)) << "and held again once play shows";
}

} // namespace
