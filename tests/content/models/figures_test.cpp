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
    EXPECT_EQ(strikes, 3);
}

TEST_F(FiguresTest, ASeatedPassengerFitsUnderTheLowestRoof) {
    Build(AddPassenger, 3);
    animator->SetBool("EnterCar", true);
    EXPECT_EQ(After(0.1), "Sit");
    EXPECT_LT(Extent().max.y, 0.84f);
}

} // namespace
