#include "game/player/controller/props/add_force_platform.h"
#include "game/player/controller/props/lift.h"
#include "game/player/controller/props/moving_platform.h"
#include "game/player/controller/props/switcher.h"
#include "game/player/controller/props/teleport.h"
#include "support/walking_test.h"

namespace {

using namespace Trekline::Extras;
using Props = WalkingTest;

TEST_F(Props, ASwitchWorksWithinReachAndNotDuringItsCooldown) {
    const Ref<Object> box = Block({0, 1.65f, 2.3f}, Vec3(0.2f))->object;
    box->Add<InteractReceiver>();
    const auto control = box->Add<Switcher>();
    control->type = SwitcherType::OnOff;
    std::string heard;
    control->EventOn += [&] { heard += '1'; };
    control->EventOff += [&] { heard += '0'; };
    const auto press = [&](double wait) {
        Hold(Key::E);
        Play(wait);
    };
    press(1);
    EXPECT_EQ(heard, "");

    box->SetPosition({0.13f, 1.65f, 1.5f}); // The view ray passes it by 3 cm.
    press(0.4);
    press(0.6);
    EXPECT_EQ(heard, "1");
    control->disableOnSwitch = true;
    QueueTap("InteractButton");
    Play(1.5);
    press(1);
    EXPECT_EQ(heard, "10");
    EXPECT_FALSE(WidgetNamed("InteractButton").object);
}

TEST_F(Props, AReceiverCanPassItsMessagesOn) {
    struct Lamp : Component, InteractListener {
        void Hover() override { ++hovers; }
        int hovers = 0;
    };
    const auto receiver = Object::Create("Panel")->Add<InteractReceiver>();
    const auto own = receiver->object->Add<Lamp>(), other = Object::Create("Lamp")->Add<Lamp>();
    receiver->self = false;
    receiver->interactiveObjects = {nullptr, other->object};
    receiver->HoverRequest();
    EXPECT_EQ(std::pair(own->hovers, other->hovers), std::pair(0, 1));
}

// Where it is goes by the game's clock, in round trips of 4 s that ease at each end.
TEST_F(Props, ThePlayerRidesAPlatformThatRisesAndFallsByTheClockAndTurns) {
    const Ref<Object> deck = Block({20, 0.5f, 0}, {5, 1, 5})->object;
    deck->Add<RigidBody>();
    const auto platform = deck->Add<MovingPlatform>();
    platform->speed = 1;
    platform->moveOffset = {0, 2, 0};
    platform->rotate = {0, 22.5f, 0};
    Frames(2);
    PutFeetAt(deck->PointToWorld({0, 0.5f, 1}));
    Play(0.5);
    for (int frame = 0; frame < 250; ++frame) {
        Frames();
        ASSERT_THAT(deck->PointToLocal(Feet()), IsNear(Vec3(0, 0.5f, 1), 0.08f)) << frame;
        ASSERT_NEAR(platform->position.y, 0.5f + 2 * MovingPlatform::Travel(Time::Now(), 2), 0.07f) << frame;
    }
    EXPECT_FLOAT_EQ(MovingPlatform::Travel(5, 2), 0.5f);
    EXPECT_FLOAT_EQ(MovingPlatform::Travel(6, 2), 1);
    EXPECT_FLOAT_EQ(MovingPlatform::Travel(8, 2), 0);
}

TEST_F(Props, ALiftGoesUpAndDownOnceForEachCall) {
    const Ref<Object> deck = Block({20, 0.5f, 0}, {5, 1, 5})->object;
    deck->Add<RigidBody>();
    const auto lift = deck->Add<Lift>();
    lift->speed = 1;
    lift->moveOffset = {0, 2, 0};
    PutFeetAt({20, 1, 1});
    Play(1);
    EXPECT_NEAR(deck->Position().y, 0.5f, 0.01f);
    // The second call comes while it is at the top; the third once it is back and has waited.
    for (const auto& [seconds, call, height] : {std::tuple(0.0, true, 0.5f),
                                                {2.0, true, 2.5f},
                                                {2.1, false, 0.5f},
                                                {1.0, true, 0.5f},
                                                {1.0, false, 1.5f}}) {
        Play(seconds);
        EXPECT_NEAR(deck->Position().y, height, 0.05f) << seconds;
        EXPECT_THAT(deck->PointToLocal(Feet()), IsNear(Vec3(0, 0.5f, 1), 0.08f)) << seconds;
        if (call) lift->Go();
    }
    EXPECT_TRUE(lift->Moving());
}

TEST_F(Props, AForceZonePushesOnceOrRampsUp) {
    const auto zone = Zone({0, 0, 12}, {20, 4, 20})->object->Add<AddForcePlatform>();
    zone->mode = ForceMode::VelocityChange;
    zone->force = kRight * 2.f;
    int pushes = 0;
    zone->OnAddForce += [&] { ++pushes; };
    Hold(Key::W, 1);
    EXPECT_EQ(pushes, 1);
    EXPECT_NEAR(Feet().x, 0.04f, 0.01f);

    zone->continuous = true;
    Down(Key::W);
    Play(1.1);
    EXPECT_NEAR(body->velocity.x, 2, 0.01f);
    zone->matchDirection = true;
    zone->matchMaxAngle = 30;
    Play(0.2);
    EXPECT_NEAR(body->velocity.x, 0, 0.01f);
}

TEST_F(Props, TwinTeleportsSendBackOnlyThoseWhoHaveLeft) {
    Ref<Teleport> here, there;
    BuildObject("Pair", {}, [&](Object& root) {
        const auto pad = [&](Vec3 at, float yaw) {
            const Ref<Object> object = root.AddChild("Pad", at, Euler(0, yaw, 0));
            object->Add<BoxCollider>()->SetTrigger(true);
            return object->Add<Teleport>();
        };
        here = pad({0, 1, 2}, 0);
        there = pad({50, 1, 0}, 90);
        here->target = there->object;
        there->target = here->object;
    });
    Down(Key::W);
    ASSERT_TRUE(PlayUntil([&] { return Feet().x > 40; }));
    Play(0.6);
    EXPECT_NEAR(Feet().x, 52.3f, 0.3f);
    Up(Key::W);
    Down(Key::S);
    EXPECT_TRUE(PlayUntil([&] { return Feet().x < 40; }));

    const auto first = Crate({50, 0.5f, 0});
    Play(0.1);
    there->playerOnly = false;
    const auto second = Crate({50, 1.6f, 0});
    Play(0.1);
    EXPECT_GT(first->object->Position().x, 40);
    EXPECT_LT(second->object->Position().x, 5);

    EXPECT_FALSE(Object::Create("Lost")->Add<Teleport>()->object->Active());
    EXPECT_EQ(TakeLogged("Target can't be null"), 1);
}

} // namespace
