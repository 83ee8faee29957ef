/*
 * Checks which objects are told of touches, how often and in what order. Most tests attach a
 * Witness, which writes each enter and exit as a character into a story, so that a whole history
 * can be compared with one string. Other small listeners change the scene from inside a notice, by
 * adding a listener, switching off a collider or destroying an object. The counts of stays rest on
 * 50 steps a second, with the first step of a touch told as an enter.
 */
#include "support/physics_test.h"

namespace {

using Contacts = EngineTest;

// Triggers write '+' and '-', collisions '[' and ']'. Stays are counted apart, since their number
// depends on the time played and would blur the story.
struct Witness : Component, TriggerListener, CollisionListener {
    void OnTriggerEnter(Collider&) override { story += '+'; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { story += '-'; }
    void OnCollisionEnter(const Collision& collision) override {
        story += '[';
        // Each enter overwrites this, so it describes the first touch only while the story holds a
        // single '['. Reading the front contact relies on an enter that brings at least one.
        first = collision;
        normal = collision.contacts.front().normal;
    }
    void OnCollisionExit(const Collision&) override { story += ']'; }

    std::string story;
    int stays = 0;
    Collision first;
    Vec3 normal;
};

TEST_F(Contacts, ATriggerReportsEachPairToBothSidesAndTheBody) {
    const auto zone = Zone({}, Vec3(4))->object->Add<Witness>();
    Block({}, Vec3(1)); // Without a body on either side there is nothing to report.
    const auto body = Crate({10, 0, 0});
    body->SetKinematic(true);
    const auto whole = body->object->Add<Witness>();
    const auto arm = body->object->AddChild("Arm", kUp);
    const auto armCollider = arm->Add<SphereCollider>();
    const auto part = arm->Add<Witness>();

    // The zone hears of both colliders, and so does the body's object, which also hears for its
    // child; the arm hears of its own alone. Ten steps are one enter and nine stays.
    body->object->SetPosition({});
    Play(0.2);
    EXPECT_EQ(zone->story, "++");
    EXPECT_EQ(whole->story, "++");
    EXPECT_EQ(part->story, "+");
    EXPECT_NEAR(part->stays, 9, 1);

    // A collider that is switched off ends its touch without an exit, so the story gains a '+' and
    // no '-'. That holds although no step runs between the two calls.
    armCollider->SetEnabled(false);
    armCollider->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(part->story, "++");
    // The arm goes without an exit too, which leaves the box as the one touch that can end with a
    // '-' when the body moves off.
    arm->Destroy();
    Frames(3);
    body->object->SetPosition({10, 0, 0});
    Frames(3);
    EXPECT_EQ(zone->story, "+++-");
}

TEST_F(Contacts, ASleepingBodyStaysInItsTriggerThroughChanges) {
    Floor();
    const auto zone = Zone({}, Vec3(40))->object->Add<Witness>();
    const auto body = Crate({0, 0.5f, 0});
    Play(3);
    // Resizing the shape and changing the kind of body must not look like leaving and entering
    // again.
    body->object->Get<BoxCollider>()->SetSize(Vec3(0.9f));
    body->SetKinematic(true);
    Play(0.2);
    EXPECT_EQ(zone->story, "+");
}

// A kinematic body that is not moved sleeps without the least stir.
TEST_F(Contacts, NothingButAChangeEndsASleepingTouch) {
    const auto zone = Zone({0, 0.5f, 0}, Vec3(2));
    zone->object->SetLayer(3);
    const auto witness = zone->object->Add<Witness>();
    const auto crate = Crate({0, 0.5f, 0});
    crate->SetKinematic(true);
    crate->object->SetLayer(1);
    Frames(3);
    ASSERT_TRUE(crate->Sleeping());
    EXPECT_EQ(witness->story, "+");

    // Each of the four switches adds one character, with frames in between so that a step can
    // notice it: ignored '-', heard again '+', layers apart '-', layers together '+'.
    Physics::IgnorePair(*zone, *crate->object->Get<Collider>(), true);
    Frames(3);
    Physics::IgnorePair(*zone, *crate->object->Get<Collider>(), false);
    Frames(3);
    Physics::SetLayersCollide(1, 3, false);
    Frames(3);
    Physics::SetLayersCollide(1, 3, true);
    Frames(3);
    EXPECT_EQ(witness->story, "+-+-+");
    crate->object->SetPosition({5, 0.5f, 0});
    Frames(3);
    crate->object->SetPosition({0, 0.5f, 0});
    Frames(3);
    // The crate has to sleep here, so that it is the zone's move alone that ends the touch.
    ASSERT_TRUE(crate->Sleeping());
    zone->object->SetPosition({-5, 0.5f, 0});
    Frames(3);
    EXPECT_EQ(witness->story, "+-+-+-+-");
}

TEST_F(Contacts, ANewListenerHearsFromTheNextNoticeOn) {
    struct Adder : Component, TriggerListener {
        void OnTriggerStay(Collider&) override {
            if (!added) added = object->Add<Witness>();
            stays += bool(added);
        }
        Ref<Witness> added;
        int stays = 0;
    };
    const auto zone = Zone({}, Vec3(2));
    const auto crate = Crate({});
    crate->SetKinematic(true);
    const auto first = zone->object->Add<Witness>();
    Frames(3);
    const auto adder = zone->object->Add<Adder>();
    Play(0.5);
    ASSERT_TRUE(adder->added);
    EXPECT_EQ(adder->added->stays, adder->stays);

    // Removing a listener that stands ahead of another must not cost the later one any notices.
    first->Destroy();
    const auto second = zone->object->Add<Witness>();
    app->RunFrame(0.001); // too short for a step, so the first is gone before the second hears
    // Only the difference counts, so it does not matter whether the short frame has already
    // brought a stay.
    const int before = second->stays;
    Play(0.5);
    EXPECT_NEAR(second->stays - before, 25, 1);
}

// A notice may take a collider or a body away from the touches that are yet to be told in the same step.
TEST_F(Contacts, WhatANoticeTakesAwayHearsNoMoreInTheSameStep) {
    struct Stays : Component, TriggerListener {
        void OnTriggerStay(Collider& other) override {
            // Counts only grow, so the action runs once for each name that gets to five.
            if (++of[other.object->name] == 5 && act) act();
        }
        std::map<std::string, int> of;
        Action act;
    };
    for (const bool body : {false, true}) {
        const auto first = Zone({}, Vec3(2))->object->Add<Stays>(); // Its touches are told first.
        const auto second = Zone({}, Vec3(2))->object->Add<Stays>();
        first->object->name = "First";
        const auto crate = Crate({});
        crate->SetKinematic(true);
        const auto whole = crate->object->Add<Stays>();
        const auto part = crate->object->AddChild("Part")->Add<BoxCollider>();
        // In the fifth step this runs on the first stay the first zone is told of, while the
        // second zone has yet to hear of the part.
        first->act = [&] { body ? crate->SetEnabled(false) : part->SetEnabled(false); };
        Play(0.5);
        // The part leaves the touches, or it stays in them without a body.
        EXPECT_EQ(second->of["Part"], body ? 5 : 4);
        if (body) EXPECT_EQ(whole->of["First"], 9); // through each of the two for four steps, then the box
        // The action holds references to this round's locals, so its objects must be gone before
        // the round ends.
        for (const Ref<Object>& each : {first->object, second->object, crate->object}) each->DestroyNow();
    }
}

TEST_F(Contacts, AListenerMayDestroyWhatEnters) {
    struct Shredder : Component, TriggerListener {
        void OnTriggerEnter(Collider& other) override { other.object->DestroyNow(); }
    };
    Zone({}, Vec3(4))->object->Add<Shredder>();
    // The crates overlap each other as well as the zone, and each is destroyed within its own
    // enter notice.
    const auto one = Crate({0.4f, 0, 0}), two = Crate({-0.4f, 0, 0});
    Frames(5);
    EXPECT_FALSE(one || two);
}

TEST_F(Contacts, ACollisionTellsSpeedImpulseAndNormal) {
    const auto ground = Object::Create("Ground");
    ground->SetLocalScale(Vec3(10));
    ground->Add<MeshCollider>(Tiles(1));
    const auto below = ground->Add<Witness>();
    const auto body = Object::Create("Ball")->Add<RigidBody>(10.f);
    body->object->SetPosition({3, 1.5f, 5});
    body->object->Add<SphereCollider>();
    const auto above = body->object->Add<Witness>();
    Play(4);

    EXPECT_EQ(above->story, "[");
    // A fall of 1 m ends at the root of 2 * 9.81, about 4.4. Seen from the ball it is the ground
    // that comes up, hence the plus sign.
    EXPECT_THAT(above->first.relativeVelocity, IsNear(Vec3(0, 4.4f, 0), 0.3f));
    EXPECT_THAT(above->normal, IsNear(kUp, 0.01f));
    // Stopping 10 kg at 4.4 m/s takes about 44.
    EXPECT_GT(above->first.impulse.y, 30);
    EXPECT_EQ(below->first.impulse, -above->first.impulse);
    EXPECT_EQ(below->first.otherBody, body);
    body->SetVelocity(kUp * 5.f);
    Play(0.2);
    EXPECT_EQ(below->story, "[]");
}

} // namespace
