#include "game/player/driving/slot_triggers.h"

#include "engine/physics/rigid_body.h"
#include "support/physics_test.h"

namespace {

using Game::ParkingPoint;
using Game::TeleportMainCar;

constexpr Vec3 kSpot{0, 1, 0}, kAway{8, 1, 0};

// A parking slot and a teleport spot over the same ground, and a box on a kinematic body that comes and goes.
class SlotTriggersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parking = Zone(kSpot, Vec3(3))->object->Add<ParkingPoint>();
        parking->OnPointFree += [this] { ++freed; };
        teleport = Zone(kSpot, Vec3(3))->object->Add<TeleportMainCar>();
        Frames();
    }

    Ref<BoxCollider> Mover(bool trigger = false) {
        const Ref<BoxCollider> box = Block(kAway, Vec3(1));
        box->SetTrigger(trigger);
        box->object->Add<RigidBody>()->SetKinematic(true);
        Play(0.1);
        return box;
    }

    void MoveTo(const Ref<BoxCollider>& box, Vec3 place) {
        box->object->Get<RigidBody>()->MovePosition(place);
        Play(0.1);
    }

    std::string Free() const {
        return fmt::format("parking {}, teleport {}", parking->IsFree() ? "free" : "taken",
                           teleport->IsFree() ? "free" : "taken");
    }

    Ref<ParkingPoint> parking;
    Ref<TeleportMainCar> teleport;
    int freed = 0;
};

// Both are free before anything comes; a car in either takes it, and is let go as it leaves.
TEST_F(SlotTriggersTest, ASolidThingTakesBothUntilItLeaves) {
    EXPECT_EQ(Free(), "parking free, teleport free");
    const Ref<BoxCollider> car = Mover();
    MoveTo(car, kSpot);
    EXPECT_EQ(Free(), "parking taken, teleport taken");
    MoveTo(car, kAway);
    EXPECT_EQ(Free(), "parking free, teleport free");
    EXPECT_EQ(freed, 1);
}

// A zone of something else passing through takes the teleport spot, not the parking slot, and its leaving
// tells the line that the slot is free.
TEST_F(SlotTriggersTest, AZoneTakesTheTeleportSpotButNotTheParkingSlot) {
    const Ref<BoxCollider> zone = Mover(true);
    MoveTo(zone, kSpot);
    EXPECT_EQ(Free(), "parking free, teleport taken");
    MoveTo(zone, kAway);
    EXPECT_EQ(Free(), "parking free, teleport free");
    EXPECT_EQ(freed, 1);
}

// This engine tells no leaving of what is destroyed, switched off or put away inside. The parking slot sweeps
// it away within half a second, a second and a half after its start at the soonest, and tells the line once;
// the teleport spot is free of it at once.
TEST_F(SlotTriggersTest, WhatVanishesInsideFreesTheSlotAtTheNextSweep) {
    const std::pair<const char*, std::function<void(BoxCollider&)>> ways[] = {
        {"destroyed", [](BoxCollider& box) { box.object->Destroy(); }},
        {"put away", [](BoxCollider& box) { box.object->SetActive(false); }},
        {"switched off", [](BoxCollider& box) { box.SetEnabled(false); }},
    };
    for (const auto& [way, vanish] : ways) {
        freed = 0;
        const Ref<BoxCollider> car = Mover();
        MoveTo(car, kSpot);
        Play(1.5);
        vanish(*car);
        Frames();
        EXPECT_EQ(Free(), "parking taken, teleport free") << way;
        Play(0.5);
        EXPECT_EQ(Free(), "parking free, teleport free") << way;
        EXPECT_EQ(freed, 1) << way;
    }
}

// A collider switched off and on again inside is told to enter twice and to leave once, so each leaving takes
// every count of it: the slot is free as it drives off.
TEST_F(SlotTriggersTest, AColliderThatEntersAnewLeavesOnce) {
    const Ref<BoxCollider> car = Mover();
    MoveTo(car, kSpot);
    car->SetEnabled(false);
    Play(0.1);
    car->SetEnabled(true);
    Play(0.1);
    ASSERT_EQ(Free(), "parking taken, teleport taken");
    MoveTo(car, kAway);
    EXPECT_EQ(Free(), "parking free, teleport free");
    EXPECT_EQ(freed, 1);
}

} // namespace
