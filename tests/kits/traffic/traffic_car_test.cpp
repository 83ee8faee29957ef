#include "kits/traffic/traffic_car.h"

#include "support/physics_test.h"

namespace {

using TrafficCarTest = EngineTest;

TEST_F(TrafficCarTest, ItWaitsForWhatIsInItsLaneAndThenGoesRound) {
    Floor();
    const Ref<RigidBody> inTheWay = Crate({0, 0.5f, 70});
    Crate({-3, 0.5f, 30});
    Ref<TrafficCar> car;
    BuildObject("Car", {}, [&](Object& root) {
        root.Add<BoxCollider>(Vec3(1.8f, 1, 4.5f), kUp);
        root.Add<RigidBody>()->SetKinematic(true);
        car = root.Add<TrafficCar>(Route({{0, 0, 0}, {0, 0, 90}, {30, 0, 90}, {30, 0, 0}}), 5);
    });

    Play(20);
    EXPECT_EQ(car->Speed(), 0);
    EXPECT_NEAR(car->object->Position().z, 65, 2);
    EXPECT_NEAR(inTheWay->object->Position().z, 70, 0.01f);

    inTheWay->object->Destroy();
    ASSERT_TRUE(PlayUntil([&] { return car->object->Position().x > 1; }));
    EXPECT_LT(car->Speed(), 6);
    EXPECT_TRUE(PlayUntil([&] { return glm::distance(car->object->Position(), Vec3(0, 0, 20)) < 0.5f; }, 40));
}

} // namespace
