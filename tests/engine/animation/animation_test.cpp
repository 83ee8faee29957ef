/*
 * Steps tweens and animators through known spans of time and checks the values they reach, which
 * follow from duration, delay and easing. The tween tests read object transforms, callbacks and
 * the count of live tweens. The animator test drives three small clips through parameters and
 * reads the arm's height and the cues raised. Play advances many frames, whereas RunFrame makes a
 * single long one.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace {

using TweenTest = EngineTest;

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Covers the eases up to OutBounce in the order of the enum; one declared after it would not
    // be tested.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            // Samples are a thousandth apart, so a slope of up to about 10 passes and a sudden
            // step of more than 0.01 fails.
            ASSERT_NEAR(Eased(Ease(ease), step / 1000.f), Eased(Ease(ease), (step + 1) / 1000.f), 0.01)
                << ease;
        }
    }
}

TEST_F(TweenTest, StartsFromWhereItsDelayFindsTheTargetAndCompletesOnce) {
    const Ref<Object> crate = Object::Create("Crate");
    int completions = 0;
    const Tween move = Tweens::Move(crate, {10, 0, 0}, 1).Delayed(1).OnComplete([&] { ++completions; });
    Play(0.5);
    crate->SetPosition({2, 0, 0});
    Play(1);
    // At 1.5 s the tween is half done after its 1 s delay. The default ease has then covered three
    // quarters: 2 + 0.75 * 8 = 8. A start remembered from creation, at 0, would give 7.5.
    EXPECT_NEAR(crate->Position().x, 8, 0.01);
    Play(1);
    EXPECT_EQ(crate->Position().x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move);
}

TEST_F(TweenTest, EndsWithItsTargetOrWhenKilledWithoutCompleting) {
    const Ref<Object> gone = Object::Create("Gone"), kept = Object::Create("Kept");
    const Action fail = [] { ADD_FAILURE(); };
    Tweens::Scale(gone, Vec3(2), 1).OnComplete(fail);
    Tweens::Scale(kept, Vec3(2), 1).OnComplete(fail);
    Play(0.5);
    gone->Destroy();
    Tweens::KillAll(kept);
    Play(1);
    // Killing leaves the scale where it was, three quarters of the way from 1 to 2, and does not
    // jump to the end.
    EXPECT_NEAR(kept->LocalScale().x, 1.75, 0.01);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, AnUnscaledYoyoGoesOnWhileTimeStands) {
    const Ref<Object> hand = Object::Create("Hand");
    Time::SetScale(0);
    Tweens::MoveLocal(hand, kUp, 0.5f).Eased(Ease::Linear).Looped(Tween::kForever, LoopKind::Yoyo).Unscaled();
    Play(2.9);
    // Five legs of 0.5 s take 2.5 s; the sixth runs back down and is 0.4 s in, so the height is 1
    // - 0.4 / 0.5 = 0.2.
    EXPECT_NEAR(hand->Position().y, 0.2, 0.01);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInsideOneFrame) {
    const Ref<Object> lift = Object::Create("Lift");
    std::vector<Vec3> seen;
    const Action look = [&] { seen.push_back(lift->Position()); };
    TweenSequence(lift)
        .Then(Tweens::Move(lift, kUp, 0.01f))
        .With(Tweens::PunchScale(lift, Vec3(1), 0.02f))
        .Call(look)
        .Pause(0.01f)
        .Then(Tweens::Move(lift, kRight, 0.01f))
        .OnComplete(look);
    // Even laid end to end the steps last 0.05 s, so this one frame passes them all, and look must
    // still see the first move's end before the second begins.
    app->RunFrame(0.1);
    EXPECT_EQ(seen, (std::vector{kUp, kRight}));
    EXPECT_EQ(lift->LocalScale(), Vec3(1));
}

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, FollowsParametersBlendsAndRaisesCues) {
    const auto clip = [](std::string name, bool loops, float height) {
        // A single key holds the arm at a constant offset from its rest height of 10, so the
        // height tells which clips are playing and in what proportion.
        const AnimationClip::Track lift{"Arm", AnimationClip::Channel::Position, {{{0, kUp * height}}}};
        return std::make_shared<AnimationClip>(AnimationClip{name, 0.5f, loops, {lift}, {{0.25f, name}}});
    };
    Ref<Animator> animator;
    const Ref<Object> bot = BuildObject("Bot", {}, [&](Object& root) {
        root.AddChild("Arm", {0, 10, 0});
        animator = root.Add<Animator>();
        animator->clips = {clip("Idle", true, 0), clip("Walk", true, 1), clip("Wave", false, 2)};
        animator->firstClip = "Idle";
        animator->speedOfClip = {{"Walk", "Pace"}};
        animator->transitions = {{.to = "Wave", .trigger = "Greet"},
                                 {.from = "Wave", .to = "Idle", .atEnd = true},
                                 {.from = "Idle", .to = "Walk", .whileSet = "Moving", .blend = 0.2f}};
    });
    std::map<std::string, int> cues;
    animator->cueReached += [&](const std::string& cue) { ++cues[cue]; };

    animator->SetBool("Moving", true);
    animator->SetFloat("Pace", 2);
    Play(0.1);
    // Halfway through the 0.2 s blend from Idle at 10 to Walk at 11.
    EXPECT_NEAR(bot->Find("Arm")->Position().y, 10.5, 0.01);
    Play(0.9);
    // Pace doubles the speed, so 1 s plays the 0.5 s clip four times, with one cue in each pass.
    EXPECT_EQ(cues["Walk"], 4);

    // Left set, this would lead from Idle on to Walk once Wave has ended.
    animator->SetBool("Moving", false);
    animator->SetTrigger("Greet");
    Play(0.4);
    EXPECT_EQ(bot->Find("Arm")->Position().y, 12);
    Play(0.4);
    EXPECT_EQ(animator->Current(), "Idle");
    EXPECT_EQ(cues["Wave"], 1);
}

} // namespace
