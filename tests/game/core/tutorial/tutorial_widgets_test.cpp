#include "game/core/tutorial/tutorial_widgets.h"

#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace {

class TutorialWidgetsTest : public EngineTest {
protected:
    static constexpr float kShown = 0.8f;

    static Ref<Image> Pulsing() {
        const Ref<Object> glow = Object::Create("Glow");
        glow->Add<UiRect>()->size = {100, 100};
        const Ref<Image> image = glow->Add<Image>();
        image->color = kWhite.WithAlpha(kShown);
        glow->Add<ImageLoopFader>();
        return image;
    }
};

// A second out, eased in and out, and a second back again; then the same once more.
TEST_F(TutorialWidgetsTest, AnImageFadesOutAndInAgainForAsLongAsItsFaderIsOn) {
    const Ref<Image> image = Pulsing();
    const std::pair<double, float> kAlphas[] = {{0.25, kShown * 0.854f}, {0.5, kShown * 0.5f}, {1, 0},
                                                {1.5, kShown * 0.5f},    {2, kShown},          {3, 0}};
    double played = 0;
    for (const auto& [at, alpha] : kAlphas) {
        Play(at - std::exchange(played, at));
        EXPECT_NEAR(image->color.a, alpha, 0.03f) << "at " << at << " s";
    }
}

// Stopped half way it stays as faint as it was; started again, it begins from its full colour, or it would
// grow fainter with every time.
TEST_F(TutorialWidgetsTest, AFaderSwitchedOffHoldsItsImageAndStartsFromFullColourAgain) {
    const Ref<Image> image = Pulsing();
    Play(0.5);
    image->object->SetActive(false);
    const float held = image->color.a;
    Play(1);
    EXPECT_FLOAT_EQ(image->color.a, held);
    EXPECT_LT(held, kShown * 0.6f);
    image->object->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, kShown);
    Play(0.5);
    EXPECT_NEAR(image->color.a, kShown * 0.5f, 0.03f);
}

} // namespace
