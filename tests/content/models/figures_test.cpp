/*
 * Builds a single figure under a root object in each test, steers its animator through named
 * parameters and triggers, and lets game time pass. The outcome is judged by the animator's
 * current state, by the cues it raises, and by the bounds or triangle count of the posed mesh.
 * Since later steps go on from the state that earlier ones reached, the order within a test
 * matters.
 */
#include "content/models/figures/figures.h"

#include "content/models/figures/jointed_model.h"
#include "support/engine_test.h"

namespace {

class FiguresTest : public EngineTest {
protected:
    template <class Add, class Look>
    void Build(Add add, Look look) {
        BuildObject("Figure", {}, [&](Object& root) { animator = add(root, look); });
    }

    std::string_view After(double seconds) {
        Play(seconds);
        return animator->Current();
    }

    Bounds Extent() const { return animator->object->Get<JointedModel>()->Posed()->LocalBounds(); }

    Ref<Animator> animator;
};

TEST_F(FiguresTest, ALoaderGoesThroughItsRoundWithItsFeetOnTheGround) {
    Build(AddWalkingBot, kWhite);
    animator->SetFloat("Blend", 2);
    EXPECT_EQ(After(0.5), "Walk");
    // Twenty looks 0.05 s apart sample a whole second of the walk, so a foot that sinks or floats
    // partway through a step is caught too.
    for (int i = 0; i < 20; ++i) {
        Play(0.05);
        EXPECT_NEAR(Extent().min.y, 0, 0.06f);
    }
    animator->SetFloat("Blend", 0);
    animator->SetTrigger("PickUp");
    EXPECT_EQ(After(0.5), "PickUp");
    animator->SetBool("HandActive", true);
    EXPECT_EQ(After(1), "Hold");
    animator->SetFloat("Blend", 2);
    EXPECT_EQ(After(0.5), "Carry");
    animator->SetFloat("Blend", 0);
    animator->SetTrigger("PutDown");
    animator->SetBool("HandActive", false);
    animator->SetBool("Sleep", true);
    EXPECT_EQ(After(2), "Sleep");
}

TEST_F(FiguresTest, AStationBotStrikesOnlyWhileItWorks) {
    Build(AddStationBot, kWhite);
    int strikes = 0;
    animator->cueReached += {&*animator, [&](const std::string& cue) { strikes += cue == "HitMetalSound"; }};
    animator->SetFloat("Blend", 2);
    EXPECT_EQ(After(1), "LookAround");
    animator->SetBool("Work", true);
    Play(2);
    animator->SetBool("Work", false);
    EXPECT_EQ(After(2), "LookAround");
    // The total also covers the second before the work and the two after it, so a stray strike
    // there would spoil it.
    EXPECT_EQ(strikes, 3);
}

TEST_F(FiguresTest, FromAfarAFigureIsPlainerAndStillPosed) {
    Build(AddWalkingBot, kWhite);
    JointedModel& model = *animator->object->Get<JointedModel>();
    const auto seen = [&](float distance) {
        std::vector<DrawItem> items;
        model.Collect({{kForward * -distance, {}}, 100, 1}, items);
        return items.at(0);
    };
    const auto triangles = [](const DrawItem& item) {
        return (*item.mesh)->Read().sections.at(0).size() / 3;
    };
    EXPECT_LT(triangles(seen(20)), triangles(seen(5)) * 2 / 3);

    // Measured before the arm is moved, as the width to compare with.
    const float width = (*seen(20).mesh)->LocalBounds().Size().x;
    // A running animator could pose the arm anew and undo the rotation set by hand.
    animator->SetEnabled(false);
    animator->object->Find("LeftArm")->SetLocalRotation(Euler(0, 0, -90));
    const Bounds plain = (*seen(20).mesh)->LocalBounds(), near = (*seen(5).mesh)->LocalBounds();
    EXPECT_GT(plain.Size().x, width + 0.3f) << "the arm held out from afar too";
    EXPECT_NEAR(plain.Size().x, near.Size().x, 0.1f);
}

TEST_F(FiguresTest, ASeatedPassengerFitsUnderTheLowestRoof) {
    Build(AddPassenger, 3);
    animator->SetBool("EnterCar", true);
    EXPECT_EQ(After(0.1), "Sit");
    EXPECT_LT(Extent().max.y, 0.84f);
}

} // namespace
