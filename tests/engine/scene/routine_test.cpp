/*
 * Follows routines through waits, stops, failures and stopped time. Each routine writes letters
 * into a shared string, a small one before its wait and a capital after it, so the string shows
 * how far it came and in what order. A routine runs at once up to its first wait; after that the
 * frames played by the test carry it on.
 */
#include "engine/core/scheduler.h"
#include "support/engine_test.h"

namespace {

struct Story : Component {
    std::string told;
    RoutineHandle handle;

    Routine Tell(char letter, float seconds) {
        told += letter;
        co_await Seconds(seconds);
        told += static_cast<char>(std::toupper(letter));
    }

    Routine TellTwo() {
        co_await Tell('a', 0.5f);
        co_await Tell('b', 0.5f);
    }

    Routine StopMyself() {
        co_await NextFrame();
        handle.Stop();
        co_await Tell('s', 0);
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("out of rivets");
    }

    Routine AwaitFailure() {
        co_await Fail();
        told += '!';
    }

    Routine WaitUnscaled(RoutineHandle then) {
        co_await UnscaledSeconds(0.5f);
        told += 'u';
        co_await then;
        told += 'U';
    }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        story = Object::Create("Story")->Add<Story>();
    }

    Ref<Story> story;
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsExactlyItsFrames) {
    const RoutineHandle handle = story->StartRoutine(story->TellTwo());
    // Half a second is 30 frames, so after 29 the first wait still holds. The next frame ends it
    // and also begins the second telling, hence "A" and "b" together.
    Frames(29);
    EXPECT_EQ(story->told, "a");
    Frames();
    EXPECT_EQ(story->told, "aAb");
    Frames(30);
    EXPECT_EQ(story->told, "aAbB");
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotTimedCalls) {
    story->StartRoutine(story->TellTwo());
    story->CallEvery(0.4f, 1, [this] { story->told += '.'; });
    story->SetEnabled(false);
    Play(0.6);
    story->object->SetActive(false);
    Play(1);
    // The calls fall at 0.4 and 1.4 s. Disabling the component stops neither them nor the routine,
    // which goes on at 0.5 s; deactivating the object at 0.6 s ends the routine before its "B" at
    // 1 s.
    EXPECT_EQ(story->told, "a.Ab.");
    story->object->DestroyNow();
    EXPECT_EQ(Global<Scheduler>().Count(), 0);
}

TEST_F(RoutineTest, StoppedFromInsideItRunsToItsNextWait) {
    story->handle = story->StartRoutine(story->StopMyself());
    Frames(5);
    // The stop takes effect at the next wait, so "s" is still told but "S" is not.
    EXPECT_EQ(story->told, "s");
}

TEST_F(RoutineTest, AFailureEndsTheAwaitingRoutineAndIsLoggedOnce) {
    const RoutineHandle handle = story->StartRoutine(story->AwaitFailure());
    Frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(story->told, "");
    EXPECT_EQ(TakeLogged("out of rivets"), 1);
}

TEST_F(RoutineTest, OnlyUnscaledWaitsGoOnWhileTimeStands) {
    Time::SetScale(0);
    // The inner routine starts first and its scaled wait stands still, so the outer one tells "u"
    // and then waits for it.
    story->StartRoutine(story->WaitUnscaled(story->StartRoutine(story->Tell('a', 0.1f))));
    Play(1);
    EXPECT_EQ(story->told, "au");
    Time::SetScale(1);
    Play(0.1);
    EXPECT_EQ(story->told, "auAU");
}

} // namespace
