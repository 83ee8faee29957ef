#include "support/physics_test.h"

namespace {

using Contacts = EngineTest;

struct Witness : Component, TriggerListener, CollisionListener {
    void OnTriggerEnter(Collider&) override { story += '+'; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { story += '-'; }
    void OnCollisionEnter(const Collision& collision) override {
        story += '[';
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

    body->object->SetPosition({});
    Play(0.2);
    EXPECT_EQ(zone->story, "++");
    EXPECT_EQ(whole->story, "++");
    EXPECT_EQ(part->story, "+");
    EXPECT_NEAR(part->stays, 9, 1);

    armCollider->SetEnabled(false);
    armCollider->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(part->story, "++");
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
    body->object->Get<BoxCollider>()->SetSize(Vec3(0.9f));
    body->SetKinematic(true);
    Play(0.2);
    EXPECT_EQ(zone->story, "+");
}

TEST_F(Contacts, AListenerMayDestroyWhatEnters) {
    struct Shredder : Component, TriggerListener {
        void OnTriggerEnter(Collider& other) override { other.object->DestroyNow(); }
    };
    Zone({}, Vec3(4))->object->Add<Shredder>();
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
    EXPECT_THAT(above->first.relativeVelocity, IsNear(Vec3(0, 4.4f, 0), 0.3f));
    EXPECT_THAT(above->normal, IsNear(kUp, 0.01f));
    EXPECT_GT(above->first.impulse.y, 30);
    EXPECT_EQ(below->first.impulse, -above->first.impulse);
    EXPECT_EQ(below->first.otherBody, body);
    body->SetVelocity(kUp * 5.f);
    Play(0.2);
    EXPECT_EQ(below->story, "[]");
}

} // namespace
