/*
 * Drives real canvases with queued input and checks where widgets land and which of them react.
 * The tests build controls on the canvas, queue touches, keys or text, play frames so that the
 * input is handled, then read the controls themselves or what WidgetNamed reports. Boxes are
 * placed from the middle of their parent while touches count screen pixels from the lower left, so
 * at 1280 by 720 a box at (-200, 0) is touched at (440, 360). Clicks gather by button name in one
 * string, in the order they come.
 */
#include "engine/device/display.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "support/canvas_test.h"
#include "support/touches.h"

namespace {

using Stage = Touch::Stage;

class UiTest : public CanvasTest {
protected:
    // The handler keeps its own copy of the name, since it runs long after this call has returned.
    Ref<Button> AddButton(Ref<Object> parent, const std::string& name, Vec2 size, Vec2 position = {}) {
        const Ref<Button> button = AddBox(parent, name, size, position)->object->Add<Button>();
        button->clicked += [this, name] { clicks += name; };
        return button;
    }

    // Frames are played after each stage, so the controls meet a finger's stages one at a time.
    void Finger(int finger, Stage stage, Vec2 at) {
        Input::Queue(Touch{finger, stage, at});
        Frames();
    }

    std::string clicks;
};

// The scale is 2, from the height (1440 / 720), not the 2.5 that the width would give. The corner
// box's margin of 10 becomes 20 and its 100 by 50 become 200 by 100, so it ends at 3180 and begins
// at 2980.
TEST_F(UiTest, RectanglesFollowAnchorsAndTheScreen) {
    AddBox(canvas, "Corner", {100, 50})->Pin({1, 1}, {-10, -10});
    AddBox(canvas, "Frame", {})->Stretch({20, 20});
    Display::Get().size = {3200, 1440};
    EXPECT_EQ(WidgetNamed("Corner").rect, (Rect{{2980, 1320}, {3180, 1420}}));
    EXPECT_EQ(WidgetNamed("Frame").rect, (Rect{{40, 40}, {3160, 1400}}));
}

// The padding of 20 leaves 260 of the panel's 300 for its children. The text wraps to three lines
// of 30, and the height adds up to 20 + 90 + 10 + 40 + 20 = 180. In the row, 260 less the fixed 50
// and the gap of 10 leaves 200 for the box that grows.
TEST_F(UiTest, AColumnGrowsAroundItsWrappedTextAndARowSharesWhatIsLeft) {
    const Ref<Object> panel = AddBox(canvas, "Panel", {300, 0})->object;
    panel->Add<Stack>(Stack::kColumn, 10, Vec2(20));
    panel->AddChild("Text")->Add<Label>("Собери машину <b>своими</b> руками, <color=green>деталь</color>",
                                        24);
    const Ref<Object> row = AddBox(panel, "Row", {0, 40})->object;
    row->Add<Stack>(Stack::kRow, 10);
    AddBox(row, "Fixed", {50, 0});
    AddBox(row, "Rest", {})->grow = 1;

    EXPECT_EQ(WidgetNamed("Panel").rect.Size(), Vec2(300, 20 + 3 * 30 + 10 + 40 + 20));
    EXPECT_FALSE(WidgetNamed("Text").overflows);
    EXPECT_EQ(WidgetNamed("Rest").rect.Size(), Vec2(200, 40));
    EXPECT_EQ(WidgetNamed("Rest").rect.min.y, WidgetNamed("Panel").rect.min.y + 20);
}

// Two cells and their gap take 210 of the 230, and a third would need 320, so C starts the second
// row, one cell and one gap (30 + 10) below A. Y grows upwards, hence the minus.
TEST_F(UiTest, AGridFillsRowsAndALabelShrinksToFit) {
    const Ref<Object> grid = AddBox(canvas, "Grid", {230, 0})->object;
    grid->Add<Grid>(Vec2(100, 30), Vec2(10));
    for (const char* name : {"A", "B", "C"}) grid->AddChild(name)->Add<Label>("Transmission", 24);
    EXPECT_EQ(WidgetNamed("C").rect.min, WidgetNamed("A").rect.min - Vec2(0, 40));
    EXPECT_TRUE(WidgetNamed("A").overflows);
    grid->Find("A")->Get<Label>()->smallestSize = 10;
    EXPECT_FALSE(WidgetNamed("A").overflows);
}

// Numbers in Russian part their thousands with a no-break space: the font has it, and a line never ends
// there.
TEST_F(UiTest, ANoBreakSpaceIsDrawnAsABlankAndHoldsANumberTogether) {
    TextLayout layout;
    const auto width = [&](std::string_view text) {
        layout.SetText(text, false, false);
        return layout.Wrap(1000).x;
    };
    const float narrow = width("500") * 1.05f; // room for either word, not for both
    layout.SetText("1 500", false, false);
    layout.Wrap(narrow);
    EXPECT_EQ(layout.Lines().size(), 2);
    EXPECT_FALSE(layout.BrokeAWord());
    layout.SetText("1\u00A0500", false, false);
    layout.Wrap(narrow);
    EXPECT_TRUE(layout.BrokeAWord()) << "a line ended at the no-break space";
    // Glyph 0 is the digit 1, so glyph 1 is the blank.
    const TextLayout::Glyph& blank = layout.Glyphs()[1];
    ASSERT_EQ(blank.character, U'\u00A0');
    EXPECT_NE(blank.index, 0u) << "the font's glyph for a missing character";
    EXPECT_GT(blank.advance, 0);
}

// Only finger 2 begins and ends on the same button. Finger 1 goes down on L and up over R, which
// clicks neither, and finger 3 is let go by ReleaseAll, which ends the press without a click.
TEST_F(UiTest, EachFingerPressesItsOwnButtonAndClicksOnlyWhereItBegan) {
    const Ref<Button> left = AddButton(canvas, "L", {100, 100}, {-200, 0});
    AddButton(canvas, "R", {100, 100}, {200, 0});
    Finger(1, Stage::Began, {440, 360});
    Finger(2, Stage::Began, {840, 360});
    Finger(2, Stage::Ended, {850, 360});
    EXPECT_TRUE(left->Pressed());
    Finger(1, Stage::Ended, {840, 360});
    Finger(3, Stage::Began, {440, 360});
    Input::ReleaseAll();
    Frames();
    EXPECT_EQ(clicks, "R");
    EXPECT_FALSE(left->Pressed());
}

TEST_F(UiTest, WhatCoversOrSwitchesOffAButtonKeepsItFromBeingTapped) {
    AddButton(canvas, "B", {100, 100});
    const Ref<CanvasGroup> cover = AddBox(canvas, "Cover", {500, 500})->object->Add<CanvasGroup>();
    // Compares what the widget list foretells with what a real tap does, so the two cannot drift
    // apart unnoticed. The exchange empties the clicks for the next call.
    const auto taps = [&] {
        const bool predicted = WidgetNamed("B").tappable;
        QueueTap("B");
        Frames();
        EXPECT_EQ(predicted, !clicks.empty());
        return !std::exchange(clicks, "").empty();
    };
    // A cover that cannot be seen still stops the tap; it is blocksPointer that lets it through.
    cover->alpha = 0;
    EXPECT_FALSE(taps());
    cover->blocksPointer = false;
    EXPECT_TRUE(taps());
    canvas->Add<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(taps());
}

// Which of these buttons a tap meant for the other can land on, in a canvas of 1280 by 720 with its middle at
// (0, 0).
TEST_F(UiTest, ButtonsThatLieOverOneAnotherWhereATapReachesThemArePairedAndNoOthers) {
    // Each build runs only when its turn comes in the loop, on a canvas that the case before has
    // left empty.
    struct Case {
        std::string what;
        std::function<void()> build;
        bool paired;
    };
    const auto list = [this] {
        const Ref<Object> view = AddBox(canvas, "List", {400, 400})->object;
        view->Add<ScrollView>();
        return view;
    };
    const Case cases[] = {
        {"one over the top of the other",
         [&] {
             // A reaches from -50 to 50 in height and B from 10 to 110, so they share the band
             // from 10 to 50.
             AddButton(canvas, "A", {100, 100});
             AddButton(canvas, "B", {100, 100}, {0, 60});
         },
         true},
        {"one wholly over another",
         [&] {
             AddButton(canvas, "A", {200, 100});
             AddButton(canvas, "B", {60, 60});
         },
         true},
        {"side by side, edges meeting",
         [&] {
             AddButton(canvas, "A", {100, 100});
             AddButton(canvas, "B", {100, 100}, {100, 0});
         },
         false},
        {"a row in its list", [&] { AddButton(list(), "Row", {300, 80}); }, false},
        {"a button inside another",
         [&] { AddButton(AddButton(canvas, "A", {200, 100})->object, "B", {60, 60}); }, false},
        {"both under a cover",
         [&] {
             AddButton(canvas, "A", {100, 100});
             AddButton(canvas, "B", {100, 100}, {0, 60});
             AddBox(canvas, "Cover", {600, 600});
         },
         false},
        {"one under a panel but for its edge, and the panel's button over it",
         [&] {
             // The panel reaches from -40 to 60 in height and hides A but for a strip of 10 at its
             // foot. A can still be tapped there, while B lies over the rest of it, so a tap meant
             // for one can land on the other.
             AddButton(canvas, "A", {100, 100});
             const Ref<Object> panel = AddBox(canvas, "Panel", {100, 100}, {0, 10})->object;
             AddButton(panel, "B", {100, 40}, {0, -20});
         },
         true},
    };
    for (const Case& each : cases) {
        each.build();
        Frames();
        const std::vector<Widget> widgets = Widget::Visible();
        EXPECT_EQ(!Widget::Overlapping(widgets).empty(), each.paired) << each.what;
        // The children are copied first, so that destroying them does not disturb the list being
        // walked.
        const std::vector<Ref<Object>> built(canvas->Children().begin(), canvas->Children().end());
        for (const Ref<Object>& child : built) child->DestroyNow();
    }
}

// The captions of a row of buttons, one of them too long for its room.
TEST_F(UiTest, LabelsThatShareASizeAreDrawnAtTheLargestAtWhichEachFits) {
    const Ref<SharedTextSize> shared = canvas->Add<SharedTextSize>();
    std::vector<Ref<Label>> labels;
    for (const std::string_view text : {"Body", "Front bumper", "Glass"}) {
        const Ref<UiRect> box = AddBox(canvas, std::string(text), {150, 40}, {float(labels.size()) * 160, 0});
        labels.push_back(box->object->AddChild("Caption")->Add<Label>(text, 26));
        labels.back()->Box().Stretch({});
        labels.back()->smallestSize = 10;
        // Without wrapping, a caption too long for its box can only fit by shrinking, not by
        // taking a second line.
        labels.back()->wraps = false;
        shared->Add(labels.back());
    }
    Frames();
    Canvas& root = *canvas->Get<Canvas>();
    root.Arrange();
    EXPECT_LT(labels[1]->ShownSize(), 26) << "the long one shrinks";
    for (const Ref<Label>& label : labels)
        EXPECT_EQ(label->ShownSize(), labels[1]->ShownSize()) << label->Text();
    for (const Ref<Label>& label : labels) EXPECT_FALSE(label->Overflows()) << label->Text();
    labels[1]->SetText("Bumper");
    // Arranging by hand brings the sizes up to date without playing a frame. The short caption no
    // longer holds the others down, so all go back to 26.
    root.Arrange();
    for (const Ref<Label>& label : labels)
        EXPECT_EQ(label->ShownSize(), 26) << "grown back: " << label->Text();
}

// Four rows of 100 in a view of 200 leave 200 to scroll. The finger drags only 80 of it, and the
// list runs on by itself to the end in the two seconds that follow. The clicks are not emptied
// after the drag, so finding just "4" also shows that the drag pressed no row.
TEST_F(UiTest, DraggingAListScrollsItWithoutPressingItsRows) {
    const Ref<ScrollView> view = AddBox(canvas, "View", {200, 200})->object->Add<ScrollView>();
    view->content = AddBox(view->object, "Rows", {});
    view->content->object->Add<Stack>();
    for (const char* name : {"1", "2", "3", "4"}) AddButton(view->content->object, name, {0, 100});
    EXPECT_FALSE(WidgetNamed("4").object);

    Finger(0, Stage::Began, {640, 300});
    Finger(0, Stage::Moved, {640, 380});
    Finger(0, Stage::Ended, {640, 380});
    Play(2);
    EXPECT_EQ(view->Offset(), Vec2(0, 200));
    QueueTap("4");
    Frames();
    EXPECT_EQ(clicks, "4");
}

// The slider reaches from 440 to 840 on the screen, so a touch at 540 is a quarter of the way: 2
// of 8. It keeps the finger that began on it, and a release far to the right gives the maximum.
TEST_F(UiTest, SlidersTogglesAndFieldsTakeWhatThePlayerDoes) {
    const Ref<Slider> slider = AddBox(canvas, "Slider", {400, 40}, {0, 200})->object->Add<Slider>();
    slider->maximum = 8;
    Finger(0, Stage::Began, {540, 560});
    EXPECT_EQ(slider->Value(), 2);
    Finger(0, Stage::Ended, {1200, 100});
    EXPECT_EQ(slider->Value(), 8);

    const Ref<Toggle> first = AddBox(canvas, "First", {50, 50}, {-100, 0})->object->Add<Toggle>();
    const Ref<Toggle> second = AddBox(canvas, "Second", {50, 50}, {100, 0})->object->Add<Toggle>();
    first->group = second->group = canvas->Add<ToggleGroup>();
    // The second tap on Second would switch off a toggle that stood alone; in a group the one that
    // is on stays on.
    for (const char* name : {"First", "Second", "Second"}) QueueTap(name);
    Frames();
    EXPECT_TRUE(second->IsOn() && !first->IsOn());

    const Ref<InputField> field = AddBox(canvas, "Field", {200, 50}, {0, -200})->object->Add<InputField>();
    field->digitsOnly = true;
    QueueTap("Field");
    // The letter is dropped, which leaves 123, and the backspace makes it 12. Tapping First then
    // takes the typing away from the field, so the 9 does not reach it.
    Input::Queue(TypedText{"1a23"});
    QueueKey(Key::Backspace);
    Frames();
    QueueTap("First");
    Input::Queue(TypedText{"9"});
    Frames();
    EXPECT_EQ(field->Text(), "12");
}

} // namespace
