/*
 * Lays out a walled yard of blocks, builds a navigation surface over it and checks paths, nearest
 * points, the mesh's byte form and an agent's walk. The fixture's measurements decide the expected
 * numbers, so moving a block changes the tests below.
 */
#include "engine/navigation/nav_agent.h"
#include "support/physics_test.h"

namespace {

// A yard over four tiles, parted by a wall with a shut door at x = 10, with a house and a closed pen in it.
class Yard : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Block({0, -0.5f, 0}, {30, 1, 30});
        Block({-2.8f, 1.5f, 0}, {24.4f, 3, 0.3f});
        // The two wall pieces end at x = 9.4 and start again at 10.6, which leaves a gap of 1.2 m
        // for the door.
        Block({12.8f, 1.5f, 0}, {4.4f, 3, 0.3f});
        Block({10, 1.5f, 0}, {1.2f, 3, 0.1f})->blocksNavigation = false;
        Block({-8, 3, -8}, Vec3(6));
        // With the wall and the floor's edge this closes off the corner beyond x = -10, which
        // stays walkable but out of reach.
        Block({-10, 1, 7.5f}, {0.3f, 2, 15});
        Block({0, 0.075f, 6}, {8, 0.15f, 4});
        surface = Object::Create("Ways")->Add<NavSurface>();
    }

    Ref<NavSurface> surface;
    std::vector<Vec3> corners;
};

TEST_F(Yard, PathsLeadThroughTheDoorOrAsFarAsTheyCan) {
    ASSERT_EQ(Navigation::FindPath({0, 0, -5}, {0, 0, 5}, corners), PathStatus::Complete);
    EXPECT_THAT(corners, testing::Contains(IsNear(Vec3(10, 0, 0), 0.8f)));
    EXPECT_EQ(Navigation::FindPath({0, 0, 5}, {-13, 0, 8}, corners), PathStatus::Partial);
    EXPECT_EQ(Navigation::FindPath({0, 0, 5}, {50, 0, 0}, corners), PathStatus::None);

    // The house reaches 3 m from its middle in x and z, so nothing walkable is within 2 m.
    EXPECT_FALSE(Navigation::NearestPoint({-8, 0, -8}, 2));
    // The house ends at x = -5, and the point found keeps about half a metre clear of it.
    EXPECT_THAT(Navigation::NearestPoint({-5.5f, 0, -8}, 2).value(), IsNear(Vec3(-4.5f, 0, -8), 0.3f));
}

TEST_F(Yard, BytesGiveTheSameMeshAndDamagedOnesNone) {
    std::string bytes = surface->GetMesh().ToBytes();
    Navigation::FindPath({0, 0, -5}, {0, 0, 5}, corners);
    std::vector<Vec3> again;
    NavMesh::FromBytes(bytes)->FindPath({0, 0, -5}, {0, 0, 5}, again);
    EXPECT_EQ(again, corners);

    EXPECT_FALSE(NavMesh::FromBytes(bytes.substr(0, bytes.size() / 2)));
    bytes[200] ^= 1;
    EXPECT_FALSE(NavMesh::FromBytes(bytes));
    EXPECT_FALSE(NavMesh::FromBytes(""));
}

TEST_F(Yard, AnAgentWalksWaitsAndStopsShortOnTheKerb) {
    const auto agent = Object::Create("Bot")->Add<NavAgent>();
    agent->object->SetPosition({0, 0, -5});
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    // By way of the door: about 11.2 m to (10, 0, 0) and 11.7 m on from there.
    EXPECT_NEAR(agent->RemainingDistance(), 22.7f, 1);
    Play(1);
    EXPECT_NEAR(glm::dot(agent->Velocity(), agent->object->Forward()), 3.5f, 0.01f);

    agent->stopped = true;
    const Vec3 waiting = agent->object->Position();
    Play(1);
    EXPECT_EQ(agent->object->Position(), waiting);
    agent->stopped = false;
    ASSERT_TRUE(PlayUntil([&] { return !agent->HasPath(); }));
    // The lower bound matters too: the agent halts as it comes within stoppingDistance and does
    // not walk on to the goal.
    EXPECT_THAT(agent->RemainingDistance(), testing::AllOf(testing::Le(0.5f), testing::Gt(0.45f)));
    // The goal was given at height 0, but the ground there is the top of the 0.15 m kerb.
    EXPECT_NEAR(agent->object->Position().y, 0.15f, 1e-3f);
}

} // namespace
