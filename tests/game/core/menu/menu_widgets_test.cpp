/*
 * Runs three small menu widgets on bare objects, without a scene from the game: a ring that fills
 * in a loop, a slider that runs once, and a label that shows a share as a percentage. The tests
 * advance frames or seconds and read back the text or value.
 */
#include "game/core/menu/menu_widgets.h"

#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace {

class MenuWidgetsTest : public EngineTest {
protected:
    // With what the widget works on.
    template <class Shown, class Widget>
    static Ref<Widget> Made() {
        // The rectangle and the shown component go on before the widget, so that they are there
        // when it is added.
        const Ref<Object> object = Object::Create("Widget");
        object->Add<UiRect>()->size = {200, 40};
        object->Add<Shown>();
        return object->Add<Widget>();
    }
};

// 2.5 % a frame: the full ring shows for the one frame that passes the end, and the next starts over.
TEST_F(MenuWidgetsTest, TheRingFillsOverAndOverAndShowsAFullRingOnceARound) {
    const Ref<CircleSlider> ring = Made<Image, CircleSlider>();
    // At 60 frames a second 1.5 makes 0.025 a frame, so a round takes 40 frames, about 0.67
    // seconds; the 0.7 allowed below leaves little to spare.
    ring->speed = 1.5f;
    const Ref<Object> percent = Object::Create("Percent");
    percent->Add<UiRect>();
    ring->progress = percent->Add<Label>();
    Frames();
    // 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(ring->progress->Text(), "2%");
    ASSERT_TRUE(PlayUntil([&] { return ring->progress->Text() == "100%"; }, 1));
    Frames();
    EXPECT_EQ(ring->progress->Text(), "2%");
    for (int round = 0; round < 2; ++round)
        EXPECT_TRUE(PlayUntil([&] { return ring->progress->Text() == "100%"; }, 0.7));
}

TEST_F(MenuWidgetsTest, ASliderRunsToItsEndOnceAndStaysThere) {
    const Ref<SliderRunTo1> run = Made<Slider, SliderRunTo1>();
    const Slider& slider = *run->object->Get<Slider>();
    Play(1);
    // Half way after one second, so a full run takes two; the 1.1 seconds allowed next cover the
    // rest.
    EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);
    ASSERT_TRUE(PlayUntil([&] { return !run->b; }, 1.1));
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // Longer than a whole run, so a slider that started over would be caught.
    Play(3);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
}

// Halves go to the even neighbour.
TEST_F(MenuWidgetsTest, AShareIsShownAsAWholePercentage) {
    const Ref<SliderValuePass> pass = Made<Label, SliderValuePass>();
    // 0.125 and 0.375 are exact in binary and so true ties: 12.5 goes down to 12 and 37.5 up to
    // 38. 44.6 is no tie and rounds to the nearest, 45.
    const std::pair<float, std::string_view> kShares[] = {
        {0.125f, "12%"}, {0.375f, "38%"}, {0.446f, "45%"}, {0, "0%"}, {1, "100%"}};
    for (const auto& [share, shown] : kShares) {
        pass->UpdateProgress(share);
        EXPECT_EQ(pass->object->Get<Label>()->Text(), shown) << share;
    }
}

} // namespace
