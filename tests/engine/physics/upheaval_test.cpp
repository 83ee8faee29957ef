/*
 * Throws random changes at a small crowd of objects and checks after each frame that overlap
 * queries still match the state of the objects. ChangeSomething is called three times before a
 * frame, and again from notices while the frame runs, through the Meddler on each thing. The list
 * of things is shared by both paths, and may hold empty references until the next change clears
 * them.
 */
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "support/physics_test.h"

namespace {

// Does to a heap of objects, in any order, all that a game may do; also from inside notices.
class Upheaval : public EngineTest {
protected:
    struct Meddler : Component, TriggerListener, CollisionListener {
        void OnTriggerEnter(Collider&) override { meddle(); }
        void OnCollisionEnter(const Collision&) override { meddle(); }
        Action meddle;
    };

    Vec3 AnyPlace() { return chance.InsideUnitSphere() * 2.f + kUp * 2.f; }

    void AddThing() {
        const Ref<Object> thing = things.emplace_back(Object::Create("Thing"));
        thing->SetPosition(AnyPlace());
        if (chance.Chance(0.7f)) thing->Add<BoxCollider>();
        else thing->Add<MeshCollider>(Tiles(2));
        // Holds the fixture and not the thing, which the change may destroy. One notice in ten
        // acts, as changes can bring further notices.
        thing->Add<Meddler>()->meddle = [this] {
            if (chance.Chance(0.1f)) ChangeSomething();
        };
    }

    void ChangeSomething() {
        std::erase_if(things, [](Ref<Object> thing) { return !thing; });
        // Until there are 15 things each call just adds one, so the picks below have a crowd to
        // choose from.
        if (things.size() < 15) return AddThing();
        Object &thing = *chance.Pick(things), &other = *chance.Pick(things);
        Collider& collider = *thing.Get<Collider>();
        const Ref<RigidBody> body = thing.Get<RigidBody>();
        switch (chance.Int(0, 13)) {
            case 0: return thing.Destroy();
            case 1: return thing.SetActive(chance.Chance(0.7f));
            // Hanging a thing under one of its own descendants would close a loop, so it goes to
            // the top level instead.
            case 2: return thing.SetParent(other.IsWithin(thing) ? nullptr : &other);
            case 3: return thing.SetLocalScale(Vec3(chance.Between(0.8f, 1.2f)));
            case 4: return thing.SetPosition(AnyPlace());
            case 5: return collider.SetEnabled(chance.Chance(0.7f));
            case 6: return collider.SetTrigger(chance.Chance(0.3f));
            case 7: return Physics::IgnorePair(collider, *other.Get<Collider>(), chance.Chance(0.5f));
            case 8: return thing.GetOrAdd<RigidBody>()->SetKinematic(chance.Chance(0.3f));
            case 9: return thing.GetOrAdd<RigidBody>()->SetEnabled(chance.Chance(0.7f));
            // The thing may have no body; void() gives the other branch the same type.
            case 10: return body ? body->Destroy() : void();
            // The other thing may have no body either, so a joint is also connected to nothing.
            case 11: return thing.GetOrAdd<Joint>()->Connect(other.Get<RigidBody>());
            // The answer does not matter. The query is made amid the changes, at times from inside
            // a notice, to see that it can run there.
            default: Physics::CheckSphere(AnyPlace(), 1);
        }
    }

    RandomGenerator chance;
    std::vector<Ref<Object>> things;
};

TEST_F(Upheaval, QueriesStillAgreeWithTheObjects) {
    Floor();
    std::vector<Ref<Collider>> found;
    for (int frame = 0; frame < 1500; ++frame) {
        for (int i = 0; i < 3; ++i) ChangeSomething();
        Frames();
        for (const Ref<Object>& thing : things) {
            // Only boxes are checked, since a box surrounds its own position and even a tiny
            // sphere there must find it.
            const Ref<Collider> box = thing ? thing->Get<BoxCollider>() : nullptr;
            if (!box) continue;
            // Leaving out the box's own body must hide the box. Without a body nothing is left
            // out, and it must be found.
            Physics::OverlapSphere(thing->Position(), 0.01f, found,
                                   {.triggers = true, .except = box->Body()});
            const bool ofTheWorld = box->Running() && !box->Body();
            // Compares a count with 0 or 1, so a box that is listed twice fails as well.
            ASSERT_EQ(std::ranges::count(found, box), ofTheWorld) << frame;
            Physics::OverlapSphere(thing->Position(), 0.01f, found, {.triggers = true});
            // With nothing left out, it depends only on whether the box is running. Triggers are
            // asked for because a change may have made it one.
            ASSERT_EQ(std::ranges::count(found, box), box->Running()) << frame;
        }
    }
}

} // namespace
