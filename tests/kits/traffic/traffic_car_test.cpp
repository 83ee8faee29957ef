/*
 * Drives cars along a route among crates, and checks when they wait, when they pass and that they
 * push nothing. The route goes 90 m along z, 30 m across and back again, so x stays 0 on the first
 * stretch unless a car is passing. The crates are loose, so one that has kept its place was not
 * hit.
 */
#include "kits/traffic/traffic_car.h"

#include "support/physics_test.h"

namespace {

class TrafficCarTest : public EngineTest {
protected:
    Ref<TrafficCar> AddCar(float startAt, std::string name = "Car") {
        Ref<TrafficCar> car;
        BuildObject(std::move(name), {}, [&](Object& root) {
            root.Add<BoxCollider>(Vec3(1.8f, 1, 4.5f), kUp);
            root.Add<RigidBody>()->SetKinematic(true);
            car = root.Add<TrafficCar>(Route({{0, 0, 0}, {0, 0, 90}, {30, 0, 90}, {30, 0, 0}}), startAt);
            // On the first stretch this puts the passing lane at x -4, where the jam has its
            // second crate.
            car->passingSide = -4;
        });
        return car;
    }
};

TEST_F(TrafficCarTest, ItWaitsBehindTrafficAndForWhatIsInTheOtherLane) {
    Floor();
    // A jam of two: the first waits at a crate whose other side is blocked too.
    const Ref<RigidBody> inTheWay = Crate({0, 0.5f, 70});
    Crate({-4, 0.5f, 74});
    const Ref<TrafficCar> first = AddCar(40), second = AddCar(5, "Second");

    Play(25);
    EXPECT_EQ(first->Speed(), 0);
    EXPECT_FALSE(first->Passing());
    // The car is 4.5 long, so at z 65 its front is at 67.25, a little over 2 m short of the
    // crate's near side at 69.5.
    EXPECT_NEAR(first->object->Position().z, 65, 2);
    EXPECT_EQ(second->Speed(), 0);
    EXPECT_FALSE(second->Passing());
    EXPECT_NEAR(inTheWay->object->Position().z, 70, 0.01f);

    inTheWay->object->Destroy();
    // With no passing to the right, x grows only after the corner at z 90, so this also shows that
    // the car got past the crate's place.
    ASSERT_TRUE(PlayUntil([&] { return first->object->Position().x > 1; }));
    EXPECT_LT(first->Speed(), 6);
    EXPECT_NEAR(first->object->Position().z, 90, 3) << "It goes on in its own lane";
}

TEST_F(TrafficCarTest, ItGoesRoundWhatStandsInItsLaneAndBackIn) {
    Floor();
    const Ref<RigidBody> parked = Crate({0, 0.5f, 50});
    const Ref<TrafficCar> car = AddCar(5);

    float widest = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            // The other lane is on the negative side, so the widest point is the lowest x.
            widest = std::min(widest, car->object->Position().x);
            return car->object->Position().z > 60;
        },
        30));
    EXPECT_NEAR(widest, -4, 0.1f);
    EXPECT_NEAR(parked->object->Position().z, 50, 0.01f) << "It went round, not through";
    EXPECT_NEAR(glm::distance(parked->object->Position(), Vec3(0, 0.5f, 50)), 0, 0.01f);

    // Passing must be over and the car back on its line, and by z 80, before the corner.
    ASSERT_TRUE(
        PlayUntil([&] { return !car->Passing() && std::abs(car->object->Position().x) < 0.01f; }, 10));
    EXPECT_LT(car->object->Position().z, 80);
}

} // namespace
