#include "game/core/tutorial/hints_controller.h"

#include "game/workshop/cars/car_element.h"
#include "support/day_test.h"

namespace {

class HintsTest : public DayTest {
protected:
    static HintsController& Hints() { return *Links().hintController; }
    static int Saved(std::string_view key) { return SaveFile::Load(key, -1); }

    // As the hands do: the part's label went when it was taken, and it is fitted.
    static void FitTheNext() {
        const auto loose = std::ranges::find_if(
            Hints().details, [](Ref<RootElement> part) { return !part->carElement->installed; });
        ASSERT_NE(loose, Hints().details.end());
        (*loose)->hintHelper->object->SetActive(false);
        (*loose)->carElement->Setup();
        Hints().NextHint();
    }
};

// Before the first car is built a hint costs nothing; the last part fitted leaves the hint on itself.
TEST_F(HintsTest, ANewPlayersHintsAreFreeUntilTheFirstCarIsBuilt) {
    EnterDay();
    EXPECT_EQ(Hints().FreeHints(), 8);
    for (int part = 0; part < 5; ++part) FitTheNext();
    EXPECT_EQ(Hints().FreeHints(), 8);
    EXPECT_EQ(Saved("CurrentHintFree"), 8);
    EXPECT_EQ(Saved("CurrentHint"), 5);

    while (Saved("CurrentHint") + 1 < std::ssize(Hints().details)) FitTheNext();
    FitTheNext();
    EXPECT_EQ(Saved("CurrentHint"), std::ssize(Hints().details) - 1);
    EXPECT_EQ(Hints().FreeHints(), 8);
}

// Afterwards each hint costs one, the first shown at the start too. With none left the hint stands still
// until the player asks for more.
TEST_F(HintsTest, OnceTheFirstCarIsBuiltEachHintCostsOneUntilMoreAreAskedFor) {
    SaveFile::Save("TutorialFirstStep", true);
    SaveFile::Save("TutorialSecondStep", true);
    EnterDay();
    EXPECT_EQ(Hints().FreeHints(), 7);
    EXPECT_FALSE(WidgetNamed("HintButton").object);
    for (int part = 0; part < 7; ++part) FitTheNext();
    EXPECT_EQ(Hints().FreeHints(), 0);
    EXPECT_EQ(Saved("CurrentHint"), 7);

    FitTheNext();
    EXPECT_EQ(Saved("CurrentHint"), 7);
    EXPECT_EQ(Saved("CurrentHintFree"), 0);
    Tap("HintButton");
    EXPECT_EQ(Hints().FreeHints(), 2);
    EXPECT_EQ(Saved("CurrentHintFree"), 2);
    EXPECT_EQ(Saved("CurrentHint"), 8);
    EXPECT_FALSE(WidgetNamed("HintButton").object);
}

} // namespace
