/*
 * Holds keys for stretches of game time against a walking player, to check the two ways off the
 * ground: water and ladders. The fixtures lay zones and blocks, and the tests then read the body's
 * flags and the height of its feet. Steps within a test build on one another: the diver sinks
 * before surfacing, and the climber reaches the top before coming down.
 */
#include "game/player/controller/movement/ladder.h"
#include "game/player/controller/sound/audio_manager.h"
#include "support/walking_test.h"

namespace {

using namespace Trekline;

class Water : public WalkingTest {
protected:
    static void Flood(Vec3 center, Vec3 size) {
        Zone(center, size)->object->SetLayer(Trekline::Game::Layer::Water);
    }
};

// The pool reaches from y = 0 to y = 8, so feet put at 16 fall 8 m to the surface, and no fall
// damage may be told.
TEST_F(Water, AFallEndsInASplashAndTheSwimmerDivesSurfacesAndLeapsOut) {
    Flood({20, 4, 0}, {10, 8, 10});
    body->OnFallDamage += [](int) { FAIL(); };
    PutFeetAt({20, 16, 0});
    ASSERT_TRUE(PlayUntil([&] { return body->inWater; }));
    EXPECT_TRUE(World::Find<DestroyAfter>());
    Play(9);
    // Breath runs out between this moment, 9 s after the water is reached, and the next check at
    // 10.5 s.
    EXPECT_TRUE(body->belowWater && !body->drowning);
    EXPECT_TRUE(WidgetNamed("UnderwaterTint").object);
    Play(1.5);
    EXPECT_TRUE(body->drowning);
    EXPECT_FALSE(World::Find<DestroyAfter>());

    Hold(Key::Space, 4);
    EXPECT_TRUE(body->swimming && !body->belowWater && !body->drowning);
    const float afloat = Feet().y;
    Hold(Key::W, 1);
    EXPECT_NEAR(Feet().y, afloat, 0.01f);
    Hold(Key::Space, 0.2);
    EXPECT_FALSE(body->swimming);
    Hold(Key::C, 2);
    EXPECT_LT(Feet().y, afloat - 2);
    EXPECT_FALSE(body->startJump);
}

// The pools span z = 1.5 to 4.5 and 3.5 to 6.5, so the second is entered before the first is left.
// Each entry is told, but the leaving only once neither holds the player.
TEST_F(Water, WadingThroughOverlappingPoolsLeavesTheWaterOnce) {
    Flood({0, 0, 3}, {4, 0.8f, 3});
    Flood({0, 0, 5}, {4, 0.8f, 3});
    std::vector<bool> changes;
    body->OnWater += [&](bool inside) {
        changes.push_back(inside);
        EXPECT_FALSE(body->swimming);
    };
    Hold(Key::W, 2.5);
    EXPECT_THAT(changes, testing::ElementsAre(true, true, false));
}

// A wall 3 m high begins at z = 1.
class Climbing : public WalkingTest {
protected:
    void SetUp() override {
        WalkingTest::SetUp();
        Block({0, 1.5f, 3}, {4, 3, 4});
        // The zone stands at z = 1, which puts the bottom point at z = 0.5, before the wall, and
        // the top point at z = 1.5, upon it.
        const Ref<Object> rungs = Zone({0, 0, 1}, {1, 8, 2})->object;
        rungs->tag = Trekline::Game::Tags::Climbable;
        ladder = rungs->Add<Extras::Ladder>();
        ladder->bottomPoint = rungs->AddChild("Bottom", {0, 0, -0.5f});
        ladder->topPoint = rungs->AddChild("Top", {0, 3, 0.5f});
        ladder->centerPoint = rungs->AddChild("Middle", {0, 1.5f, 0});
        Play(0.1);
    }

    Ref<Extras::Ladder> ladder;
};

TEST_F(Climbing, GoesUpAndOffAtTheTopAndDownAgain) {
    QueueTap("InteractButton");
    Play(0.5);
    EXPECT_EQ(body->climbingState, ClimbingState::Grabbed);
    EXPECT_THAT(Feet(), IsNear(Vec3(0, 0.4f, 0.5f), 0.02f));
    EXPECT_EQ(ladder->GetFarthestPointByPosition(Feet()), ladder->topPoint);
    Hold(Key::W, 1);
    // From 0.4 to 2.2 in one second: the climb goes at about 1.8 m/s.
    EXPECT_NEAR(Feet().y, 2.2f, 0.1f);
    Down(Key::W);
    ASSERT_TRUE(PlayUntil([&] { return !body->climbing(); }));
    EXPECT_THAT(Feet(), IsNear(Vec3(0, 3, 1.5f), 0.05f));

    Up(Key::W);
    player->Rotate(Euler(0, 180, 0));
    Play(0.3);
    Hold(Key::E, 0.6);
    EXPECT_THAT(Eyes().Forward(), IsNear(kForward, 0.05f));
    Hold(Key::S, 2);
    EXPECT_FALSE(body->climbing());
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(Climbing, NeedsFacingTheLadderAndOnePressLetsGo) {
    player->Rotate(Euler(0, 60, 0));
    Play(0.3);
    Hold(Key::E);
    EXPECT_FALSE(body->climbing() || WidgetNamed("InteractButton").object);

    player->Rotate({});
    Play(0.3);
    Hold(Key::E, 0.4);
    Hold(Key::W, 0.5);
    ASSERT_TRUE(body->climbing());
    // The key stays down for a whole second, so a held key that grabbed the ladder again would
    // fail here.
    Hold(Key::E, 1);
    EXPECT_FALSE(body->climbing());
    EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(Climbing, CanBeginByTouchAlone) {
    body->climbOnInteract = false;
    Hold(Key::S, 0.5);
    Hold(Key::W, 1);
    EXPECT_TRUE(body->climbing());
}

} // namespace
