/*
 * Plays out whole scenes and compares where bodies end up with values worked out by hand. Each
 * test builds its objects, lets time pass with Play, in seconds, or Frames, in drawn frames, and
 * then reads positions and speeds. The expected numbers rest on a physics step of 0.02 s and a
 * frame of 1/60 s. Several tests let bodies fall asleep before they change something, since a
 * sleeper that is not woken would stay where it was.
 */
#include "engine/physics/joint.h"
#include "support/physics_test.h"

namespace {

using Bodies = EngineTest;

// With no gravity and no angular drag, a test can predict the motion from its own pushes alone.
Ref<RigidBody> Weightless(Vec3 center, float mass = 1) {
    const auto body = Crate(center, mass);
    body->SetUseGravity(false);
    body->angularDrag = 0;
    return body;
}

TEST_F(Bodies, EveryShapeComesToRestOnTheFloorAndFallsWhenThatGoes) {
    const auto floor = Floor();
    std::vector<Ref<Object>> things;
    for (int i = 0; i < 4; ++i) {
        things.push_back(Object::Create("Thing"));
        things[i]->SetPosition({150 + 3 * i, 2, -170});
        // The body is added before the collider, so each shape has to join a body that already
        // exists.
        things[i]->Add<RigidBody>();
    }
    things[0]->Add<BoxCollider>();
    things[1]->Add<SphereCollider>();
    things[2]->Add<CapsuleCollider>(0.3f, 1.f);
    // Upright, the 1 m capsule rests with its centre at 0.5 like the others; tipped over, it would
    // lie at its radius of 0.3.
    things[2]->Get<RigidBody>()->FreezeRotation();
    things[3]->AddChild("Sheet", {0, -0.5f, 0})->Add<MeshCollider>(Tiles(1));
    Play(6);
    for (const auto& thing : things) {
        EXPECT_NEAR(thing->Position().y, 0.5f, 0.015f);
        EXPECT_TRUE(thing->Get<RigidBody>()->Sleeping());
    }
    // One second of free fall is about 4.9 m, from 0.5 down to -4.4, provided that losing the
    // floor wakes the sleepers.
    floor->SetEnabled(false);
    Play(1);
    for (const auto& thing : things) EXPECT_LT(thing->Position().y, -3);
}

TEST_F(Bodies, ForceModesMassDragAndFrozenAxes) {
    // What a push of 10 gives a mass of 4: Force 10 / 4 * 0.02 = 0.05, Acceleration 10 * 0.02 =
    // 0.2, Impulse 10 / 4 = 2.5, VelocityChange 10 as it is.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        const auto body = Weightless({}, 4);
        // The push has a y part too, which the frozen axis must swallow for the speed to lie
        // purely along x.
        body->Freeze({false, true, false}, glm::bvec3(false));
        body->AddForce({10, 10, 0}, mode);
        Frames(4);
        EXPECT_THAT(body->Velocity(), IsNear(kRight * speed, 1e-4f));
        body->drag = 1;
        Play(1);
        // Drag takes 1 * 0.02 of the speed in each step, and 0.98 to the power of 50 is 0.364.
        EXPECT_NEAR(body->Velocity().x / speed, 0.364f, 0.02f);
        body->object->DestroyNow();
    }
}

TEST_F(Bodies, APushBesideTheCentreOfMassTurns) {
    const auto body = Weightless({});
    body->SetCenterOfMass(Vec3(0, 0, 0.5f));
    // The point is the shifted centre of mass itself, so the push has no lever to turn the body
    // with.
    body->AddForceAt(kRight, {0, 0, 0.5f}, ForceMode::Impulse);
    Frames(3);
    EXPECT_THAT(body->AngularVelocity(), IsNear(Vec3(0), 1e-4f));
    // One metre ahead of the centre the same direction has a lever, and the front swings towards
    // +x.
    body->AddForceAt(kRight * 0.2f, body->WorldCenterOfMass() + kForward, ForceMode::Impulse);
    Play(0.5);
    EXPECT_GT(body->object->Forward().x, 0.1f);

    body->AddForce(Vec3(NAN));
    EXPECT_EQ(TakeLogged("no number"), 1);
}

TEST_F(Bodies, DrawnMotionIsEvenAlsoWhileTheBodyIsTurnedByHand) {
    const auto body = Weightless({});
    body->FreezeRotation();
    body->SetVelocity({6, 0, 0});
    Frames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body->object->Position().x;
        // A turn by hand between steps must not disturb the drawn path, which advances 6 / 60 =
        // 0.1 in each frame.
        body->object->SetRotation(Euler(0, 3.f * frame, 0));
        Frames();
        ASSERT_NEAR(body->object->Position().x - before, 0.1f, 1e-3f);
    }
    body->object->SetPosition({0, 50, 0});
    Frames();
    // A position set by hand is a jump, not the start of a slide from the old place. The tolerance
    // leaves room for one step of motion, 6 * 0.02 = 0.12.
    EXPECT_THAT(body->object->Position(), IsNear(Vec3(0, 50, 0), 0.15f));
}

TEST_F(Bodies, ACompoundFollowsScalingEnablingAndReparenting) {
    Floor();
    const auto body = Crate({0, 3, 0});
    body->FreezeRotation();
    const auto leg = body->object->AddChild("Leg", {0, -1, 0})->Add<BoxCollider>();
    // The height is the distance from the body's origin down to its lowest enabled collider: 1 +
    // 0.5 at first, 1 + 0.1 with the leg flattened, 0.7 + 0.1 with it raised, and the crate's own
    // 0.5 with it off.
    const auto restsAt = [&](float height) {
        Play(3);
        EXPECT_NEAR(body->object->Position().y, height, 0.02f);
    };
    restsAt(1.5f);
    EXPECT_EQ(leg->Body(), body);
    leg->object->SetLocalScale({1, 0.2f, 1});
    restsAt(1.1f);
    leg->object->SetLocalPosition({0, -0.7f, 0});
    restsAt(0.8f);
    leg->SetEnabled(false);
    restsAt(0.5f);

    // Without a parent body the leg is a fixed obstacle. It is still 0.2 thick, so its top is at
    // 4.1 and the crate rests on it at 4.6.
    leg->object->SetParent({});
    leg->object->SetPosition({0, 4, 0});
    leg->SetEnabled(true);
    body->object->SetPosition({0, 6, 0});
    restsAt(4.6f);
    // This removes the body but not its object, whose box stays in the world. The ray must
    // therefore hit something, and what it hits has no body.
    body->Destroy();
    Frames(3);
    EXPECT_FALSE(Physics::Raycast({{0, 9, 0}, -kUp})->body);
}

TEST_F(Bodies, ANestedBodyIsCarriedOnlyIfKinematic) {
    const auto carrier = Weightless({}), loose = Weightless({0, 5, 0}), fixed = Crate({0, 0.5f, 0});
    fixed->SetKinematic(true);
    for (const auto& child : {loose, fixed}) child->object->SetParent(carrier->object);
    carrier->SetVelocity({5, 0, 0});
    Play(1);
    EXPECT_THAT(carrier->Velocity(), IsNear(Vec3(5, 0, 0), 1e-3f));
    // The carrier has gone 5 m by now. The loose child keeps its place in the world, the kinematic
    // one its place under the parent.
    EXPECT_THAT(loose->object->Position(), IsNear(Vec3(0, 5, 0), 1e-3f));
    EXPECT_THAT(fixed->object->LocalPosition(), IsNear(Vec3(0, 0.5f, 0), 1e-3f));
}

TEST_F(Bodies, AKinematicMoveCarriesWhatSleepsOnIt) {
    struct Mover : Component {
        void OnPhysicsStep() override {
            // Moving 0.01 in a step of 0.02 s is a speed of 0.5, so two seconds lift and shift the
            // sleeping load by 1 m on both axes.
            object->Get<RigidBody>()->MovePosition(object->Position() + Vec3(0.01f, 0.01f, 0));
        }
    };
    const auto platform = Block({}, {6, 1, 6})->object->Add<RigidBody>();
    platform->SetKinematic(true);
    const auto load = Crate({0, 1, 0});
    Play(3);
    platform->object->Add<Mover>();
    Play(2);
    EXPECT_THAT(platform->Velocity(), IsNear(Vec3(0.5f, 0.5f, 0), 0.01f));
    EXPECT_THAT(load->object->Position(), IsNear(Vec3(1, 2, 0), 0.06f));
}

TEST_F(Bodies, OnlyAContinuousBodyIsStoppedByAThinWall) {
    // At 100 m/s a step covers 2 m. The plain crate's front is at 10.5 after one step and its back
    // at 11.5 after the next, so it never overlaps the wall near 10.9.
    Block({10.9f, 0, 0}, {0.05f, 20, 20});
    const auto plain = Weightless({0, 0, -3}), careful = Weightless({0, 0, 3});
    careful->continuous = true;
    for (const auto& body : {plain, careful}) body->SetVelocity({100, 0, 0});
    Play(0.5);
    EXPECT_GT(plain->object->Position().x, 20);
    EXPECT_LT(careful->object->Position().x, 10.9f);
}

TEST_F(Bodies, MaterialsCombine) {
    using enum PhysicsMaterial::Combine;
    Floor();
    const auto rough = Crate({0, 0.5f, 0}), slick = Crate({0, 0.5f, 3}), ball = Crate({0, 2.5f, 6});
    slick->object->Get<Collider>()->material = {.friction = 0, .frictionCombine = Minimum};
    ball->object->Get<Collider>()->material = {.bounciness = 0.9f, .bounceCombine = Maximum};
    for (const auto& body : {rough, slick}) body->SetVelocity({3, 0, 0});
    Play(1.1);
    // Friction of 0.6 stops a speed of 3 after 9 / (2 * 0.6 * 9.81) = 0.76 m.
    EXPECT_NEAR(rough->object->Position().x, 0.76f, 0.1f);
    EXPECT_NEAR(slick->Velocity().x, 3, 0.01f);
    // The drop of 2 m takes 0.64 s, so at 1.1 s a crate that kept 0.9 of its speed is near the top
    // of its bounce, at about 2 m.
    EXPECT_GT(ball->object->Position().y, 1.2f);
}

TEST_F(Bodies, LayersAndIgnoredPairsPassThrough) {
    const auto floor = Floor();
    const auto plain = Crate({0, 0.5f, 0}), layered = Crate({3, 0.5f, 0}), ignored = Crate({6, 0.5f, 0});
    layered->object->SetLayer(9);
    Play(3);
    // Three seconds have put the crates to rest, so both changes must also reach bodies that
    // already lie on the floor.
    Physics::SetLayersCollide(9, 0, false);
    Physics::IgnorePair(*ignored->object->Get<Collider>(), *floor);
    Play(1);
    EXPECT_GT(plain->object->Position().y, 0.4f);
    EXPECT_LT(layered->object->Position().y, -2);
    EXPECT_LT(ignored->object->Position().y, -2);
}

TEST_F(Bodies, AHingeHoldsWhileLockedThenSwingsToItsLimits) {
    Floor();
    const auto car = Block({0, 1, 0}, {2, 2, 4})->object->Add<RigidBody>(1200.f);
    const auto door = Block({1, 1.2f, 0}, {0.1f, 1, 1})->object->Add<RigidBody>(15.f);
    const Vec3 pivot{0, 0, 0.5f};
    const auto joint = door->object->Add<Joint>(car, JointSettings::Hinge(pivot, kUp, JointMotion::Locked()));
    // Torque is added anew in each of 90 frames, 1.5 s in all, so the door is still pressed
    // against its limit when the angle is read.
    const auto twist = [&](float torque) {
        for (int i = 0; i < 90; ++i, Frames()) door->AddTorque(kUp * torque);
        return joint->HingeAngle();
    };
    EXPECT_NEAR(twist(-40), 0, 1);
    joint->SetSettings(JointSettings::Hinge(pivot, kUp, JointMotion::Limited(-110, 10)));
    EXPECT_NEAR(twist(-40), -110, 2);
    // Shifting the car's centre of mass must leave the hinge where it was; the pivot is checked
    // against its first place, (1, 1.2, 0.5), below.
    car->SetCenterOfMass(Vec3(0, -0.5f, 0));
    EXPECT_NEAR(twist(40), 10, 2);
    // The car is 80 times as heavy as the door and hardly turns, so the door's angle in the world
    // matches the hinge angle.
    EXPECT_NEAR(ToEuler(door->object->Rotation()).y, 10, 2);
    EXPECT_THAT(door->object->PointToWorld(pivot), IsNear(Vec3(1, 1.2f, 0.5f), 0.03f));

    car->object->Destroy();
    Play(1);
    EXPECT_LT(door->object->Position().y, 0.6f);
}

TEST_F(Bodies, APileFallsTheSameWayInEveryRun) {
    // Each run starts from a freshly launched engine. The comparison is exact, without a
    // tolerance, so any dependence on leftover state or on chance would show.
    const auto run = [&] {
        Floor();
        Ref<RigidBody> last;
        for (int i = 0; i < 12; ++i) last = Crate({0.3f * i, 1 + 1.2f * i, 0.2f * (i % 3)});
        Play(4);
        // Copied out before Kill, as the crate does not outlive the engine.
        const Vec3 end = last->object->Position();
        Kill();
        Launch();
        return end;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
