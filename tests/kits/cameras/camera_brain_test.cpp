/*
 * Tests how a camera brain picks one of the virtual cameras and moves over to it in time. Each
 * test places views with Viewpoint, runs frames, and reads the result from the brain's own object
 * and its Camera. The brain follows group 3 and blends in half a second, unless the view or a rule
 * gives another time.
 */
#include "kits/cameras/camera_brain.h"

#include "support/engine_test.h"

namespace {

class CameraBrainTest : public EngineTest {
protected:
    static constexpr int kGroup = 3;

    Ref<VirtualCamera> Viewpoint(Vec3 at, int priority, int group = kGroup) {
        const Ref<VirtualCamera> view = Object::Create("View")->Add<VirtualCamera>();
        view->object->SetPosition(at);
        view->priority = priority;
        view->group = group;
        return view;
    }

    Vec3 Seen() const { return brain->object->Position(); }

    void SetUp() override {
        EngineTest::SetUp();
        const Ref<Object> eye = Object::Create("Eye");
        eye->Add<Camera>()->fieldOfView = 60;
        brain = eye->Add<CameraBrain>();
        brain->group = kGroup;
        brain->defaultBlend = 0.5f;
    }

    Ref<CameraBrain> brain;
};

TEST_F(CameraBrainTest, TheHighestPriorityOfItsGroupTakesTheViewAndItBlendsOver) {
    Viewpoint({0, 0, 0}, 1);
    const Ref<VirtualCamera> high = Viewpoint({10, 0, 0}, 5);
    // With priority 99 it would win over 5 if groups were not kept apart.
    Viewpoint({0, 50, 0}, 99, kGroup + 1); // another brain's
    Frames();
    EXPECT_EQ(brain->Live(), high);
    EXPECT_THAT(Seen(), IsNear(Vec3(10, 0, 0), 1e-4f)) << "The first view is taken at once";

    const Ref<VirtualCamera> closeUp = Viewpoint({10, 0, 20}, 10);
    // This replaces the default half second. After 0.5 s the blend is half done: z is 10 on the
    // way to 20, and the field of view 45, between 60 and 30.
    closeUp->blendIn = 1;
    closeUp->fieldOfView = 30;
    Play(0.5);
    EXPECT_TRUE(brain->Blending());
    EXPECT_NEAR(Seen().z, 10, 0.5f);
    EXPECT_NEAR(brain->object->Get<Camera>()->fieldOfView, 45, 1);
    Play(0.6);
    EXPECT_FALSE(brain->Blending());
    EXPECT_THAT(Seen(), IsNear(Vec3(10, 0, 20), 1e-4f));
    EXPECT_FLOAT_EQ(brain->object->Get<Camera>()->fieldOfView, 30);

    // The view it falls back to sets no time of its own, so the default 0.5 s applies and 0.6 s is
    // enough.
    closeUp->object->SetActive(false);
    Play(0.6);
    EXPECT_EQ(brain->Live(), high);
    EXPECT_THAT(Seen(), IsNear(Vec3(10, 0, 0), 1e-4f));
}

TEST_F(CameraBrainTest, AHandOverCutShortGoesOnFromWhereTheViewWasAndRulesSetTheTime) {
    const Ref<VirtualCamera> from = Viewpoint({0, 0, 0}, 1), to = Viewpoint({0, 0, 30}, 2);
    to->object->SetActive(false);
    Frames();
    // With no view to come from, the rule holds for a hand-over to this view from anywhere. The
    // way out still takes the default half second, so 0.25 s is about the middle of it.
    brain->blends = {{.from = nullptr, .to = from, .seconds = 2}};

    to->object->SetActive(true);
    Play(0.25);
    const Vec3 midway = Seen();
    ASSERT_GT(midway.z, 1);
    ASSERT_LT(midway.z, 29);

    to->object->SetActive(false);
    float largestStep = 0;
    Vec3 last = Seen();
    // Sixty frames are one second, half of what the rule gives. A jump back to z 30 would show as
    // a step of many metres, while a smooth return moves far less than 1.5 in a frame.
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        largestStep = std::max(largestStep, glm::distance(Seen(), last));
        last = Seen();
    }
    EXPECT_LT(largestStep, 1.5f) << "No jump back to where the view had come from";
    EXPECT_TRUE(brain->Blending()) << "The rule makes this one slow";
    EXPECT_GT(Seen().z, 0.5f);
    Play(1.5);
    EXPECT_THAT(Seen(), IsNear(Vec3(0, 0, 0), 1e-4f));
}

} // namespace
