#include "support/walking_test.h"

namespace {

using Walking = WalkingTest;
using Trekline::Player;

TEST_F(Walking, StandsStillAndWalksEvenly) {
    const Vec3 rest = Eyes().Position();
    Play(1);
    EXPECT_THAT(Eyes().Position(), IsNear(rest, 1e-3f));
    EXPECT_NEAR(rest.y, 1.65f, 0.01f);

    PutFeetAt({170, 0, -180});
    Down(Key::W);
    Play(1.5);
    for (int frame = 0; frame < 120; ++frame) {
        const float before = Eyes().Position().z;
        Frames();
        ASSERT_NEAR(Eyes().Position().z - before, 4 * kFrame, 0.003f);
        ASSERT_NEAR(Feet().y, 0, 0.005f);
    }
}

TEST_F(Walking, BackwardsSidewaysSlowlyAndCrouchedAreSlower) {
    const auto speedWith = [&](Key key) {
        Down(key);
        Play(1);
        const float speed = Speed();
        Up(key);
        Play(1);
        return speed;
    };
    const float full = speedWith(Key::W);
    EXPECT_NEAR(speedWith(Key::S) / full, 0.6f, 0.01f);
    EXPECT_NEAR(speedWith(Key::D) / full, 0.8f, 0.01f);
    Hold(Key::Control, 0.3);
    EXPECT_NEAR(speedWith(Key::W) / full, 0.55f, 0.01f);
    Hold(Key::Control);
    Hold(Key::C);
    EXPECT_NEAR(speedWith(Key::W) / full, 0.55f, 0.01f);
    EXPECT_NEAR(Eyes().Position().y, 1.075f, 0.03f);
}

TEST_F(Walking, KerbsStepsAndRampsDoNotHoldUp) {
    Block({0, 0.075f, 4}, {9, 0.15f, 2});
    Block({0, 0.15f, 8}, {9, 0.3f, 2});
    Block({0, 0, 13}, {9, 0.01f, 6}, Euler(-20, 0, 0));
    Down(Key::W);
    Play(0.3);
    for (const float due = Time::Now() + 3.9f; Feet().z < 15;) {
        Frames();
        ASSERT_LT(Time::Now(), due) << Feet().z;
        ASSERT_GT(Speed(), 1) << Feet().z;
        ASSERT_TRUE(body->grounded) << Feet().z;
    }
    EXPECT_NEAR(body->slopeAngle, 20, 1);
}

TEST_F(Walking, SlidesPastADoorFrameAndStopsAtWallsAndSteepSlopes) {
    Block({-2, 1.5f, 3}, {3.7f, 3, 0.2f});
    Block({3, 1.5f, 3}, {4, 3, 0.2f});
    Block({0, 1.5f, 6.1f}, {9, 3, 0.2f});
    Hold(Key::W, 2.5);
    EXPECT_THAT(Feet(), IsNear(Vec3(0.2f, 0, 5.7f), 0.2f));
    EXPECT_NEAR(Feet().y, 0, 0.01f);

    Block({30, 0, 3}, {9, 0.1f, 12}, Euler(-55, 0, 0));
    PutFeetAt({30, 0, 0});
    Hold(Key::W, 3);
    EXPECT_LT(Feet().y, 0.6f);
}

TEST_F(Walking, AShortSprintPressLatchesAndALongOneDoesNot) {
    Down(Key::W);
    Hold(Key::Shift, 0.2);
    Play(1);
    EXPECT_NEAR(Speed(), 7.5f, 0.1f);
    EXPECT_NEAR(player->playerCamera->fieldOfView, 73, 0.5f);
    Up(Key::W);
    Play(1);
    EXPECT_FALSE(body->sprint);

    Down(Key::W);
    Down(Key::Shift);
    Play(1);
    EXPECT_TRUE(body->sprintActive);
    Up(Key::Shift);
    Play(0.1);
    EXPECT_FALSE(body->sprintActive);
}

TEST_F(Walking, ASprintEndsWithTheStickAndOnlyAnotherPressBringsItBack) {
    Down(Key::W);
    Down(Key::Shift);
    Play(1);
    ASSERT_TRUE(body->sprintActive);
    Up(Key::W);
    Play(0.5);
    EXPECT_FALSE(body->sprint);
    Down(Key::W);
    Play(1);
    EXPECT_FALSE(body->sprintActive);

    Up(Key::Shift);
    Frames(3);
    Down(Key::Shift);
    Play(1);
    EXPECT_TRUE(body->sprintActive);
}

TEST_F(Walking, AJumpAskedForInTheAirFollowsTheLanding) {
    int jumps = 0;
    body->OnJump += [&] { ++jumps; };
    QueueTap("JumpButton");
    Play(0.25);
    EXPECT_NEAR(Feet().y, 0.75f, 0.15f);
    Hold(Key::Space);
    EXPECT_EQ(jumps, 1);
    Play(2);
    EXPECT_EQ(jumps, 2);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(Walking, CrouchHasACooldownAndNeedsRoomToEnd) {
    Hold(Key::C);
    Hold(Key::C);
    EXPECT_TRUE(body->crouched);
    Play(0.6);
    const auto ceiling = Block({0, 1.6f, 0}, {3, 0.2f, 3});
    Hold(Key::C);
    EXPECT_TRUE(body->crouched);
    ceiling->SetEnabled(false);
    QueueTap("CrouchButton");
    Play(1);
    EXPECT_NEAR(Eyes().Position().y, 1.65f, 0.02f);
}

TEST_F(Walking, FallsHurtByTheirHeightUnlessATeleportEndsThem) {
    std::vector<int> damage;
    body->OnFallDamage += [&](int points) { damage.push_back(points); };
    for (const float height : {3.f, 7.8f}) {
        PutFeetAt(kUp * height);
        Play(2);
    }
    PutFeetAt(kUp * 40.f);
    Play(1);
    PutFeetAt(kUp);
    Play(1);
    EXPECT_THAT(damage, testing::ElementsAre(15));
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(Walking, WhoFallsOutOfTheWorldIsPutBack) {
    PutFeetAt({0, 0, 196});
    Hold(Key::W, 1.5);
    ASSERT_TRUE(PlayUntil([&] { return Feet().y < -10; }));
    Play(3);
    EXPECT_TRUE(body->grounded);
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(Walking, ADashFadesAndThenCoolsDown) {
    body->allowDash = true;
    Down(Key::W);
    Down(Key::V);
    Play(0.15);
    EXPECT_GT(Speed(), 17);
    Play(1.5);
    EXPECT_NEAR(Speed(), 4, 0.15f);
    Play(0.6);
    EXPECT_TRUE(body->dashActive);
}

TEST_F(Walking, LeansRoundACornerButNotIntoAWall) {
    EXPECT_FALSE(WidgetNamed("LeanRightButton").object);
    Block({-1.7f, 1.5f, 1}, {4, 3, 0.2f});
    Block({-0.7f, 1.5f, 0}, {0.2f, 3, 2});
    Frames(2);
    Input::Queue(Touch{0, Touch::Stage::Began, WidgetNamed("LeanRightButton").rect.Center()});
    Play(1);
    EXPECT_NEAR(Eyes().Position().x, 0.55f, 0.02f);
    EXPECT_GT(Eyes().Up().x, 0.1f);
    EXPECT_FLOAT_EQ(player->leaning(), 1);

    Input::ReleaseAll();
    Hold(Key::Q, 1);
    EXPECT_NEAR(Eyes().Position().x, 0, 0.02f);
}

TEST_F(Walking, ALeanEndsSmoothlyOnceTheFeetLeaveTheGround) {
    Down(Key::R);
    Play(1);
    ASSERT_NEAR(Eyes().Position().x, 0.55f, 0.02f);
    PutFeetAt(kUp * 6.f);
    Frames();
    EXPECT_GT(Eyes().Position().x, 0.3f);
    Play(0.5);
    ASSERT_FALSE(body->grounded);
    EXPECT_NEAR(Eyes().Position().x, 0, 0.02f);
    EXPECT_NEAR(Eyes().Up().x, 0, 0.01f);
    EXPECT_EQ(player->leaning(), 0);
}

// A finger held on a lean button through a jump keeps the lean as a held key does: it goes while the feet are
// off the ground and comes back on landing, the button staying under the finger all the while.
TEST_F(Walking, ALeanHeldByAFingerThroughAJumpComesBackOnLanding) {
    Block({-1.7f, 1.5f, 1}, {4, 3, 0.2f});
    Block({-0.7f, 1.5f, 0}, {0.2f, 3, 2});
    Frames(2);
    const Vec2 button = WidgetNamed("LeanRightButton").rect.Center();
    Input::Queue(Touch{0, Touch::Stage::Began, button});
    Play(1);
    ASSERT_FLOAT_EQ(player->leaning(), 1);

    Hold(Key::Space);
    ASSERT_TRUE(PlayUntil([&] { return !body->grounded; }, 1));
    ASSERT_TRUE(PlayUntil([&] { return player->leaning() == 0; }, 1)) << "no lean in the air";
    EXPECT_TRUE(WidgetNamed("LeanRightButton").tappable) << "the button stays under the finger";
    ASSERT_TRUE(PlayUntil([&] { return body->grounded; }, 3));
    Play(0.5);
    EXPECT_FLOAT_EQ(player->leaning(), 1) << "back on landing";

    Input::Queue(Touch{0, Touch::Stage::Ended, button});
    Play(0.5);
    EXPECT_EQ(player->leaning(), 0);
}

TEST_F(Walking, LocksAreCountedAndStopWalkingAndLooking) {
    Player::SetControl(true);
    Player::SetControl(false);
    Player::SetControl(false);
    Player::SetControl(true);
    Input::Queue(PadMotion{PadAxis::RightX, 1});
    Hold(Key::W, 0.5);
    EXPECT_THAT(Feet(), IsNear(Vec3(0), 0.01f));
    EXPECT_THAT(Eyes().Forward(), IsNear(kForward, 1e-3f));

    player->Kill();
    Player::SetControl(true);
    EXPECT_TRUE(Player::canControl());
    player->object->Get<Trekline::PlayerActivator>()->Deactivate();
    Hold(Key::W, 0.5);
    EXPECT_THAT(Feet(), IsNear(Vec3(0), 0.01f));
}

} // namespace
