/*
 * Keeps two accounts of which colliders touch and compares them over thousands of random changes.
 * One is built up from notices by a Witness on each thing, the other is worked out from sphere
 * queries and the test's own record of ignored pairs and layers. Stepper counts the steps; on odd
 * ones it and the notices may call Meddle, on even ones nothing is changed and Check runs
 * afterwards. Disagreements are gathered as text in faults, and the first of them ends the loop.
 */
#include "engine/core/random.h"
#include "support/physics_test.h"

namespace {

// Moves, switches and rearranges things, among them triggers and sleeping bodies, and checks after each quiet
// step that what every object was told adds up to what a fresh look at the shapes finds. The triggers are
// spheres, which a sphere query sees exactly as the simulation does.
class TriggerUpheaval : public EngineTest {
protected:
    static constexpr int kLayers[] = {1, 2};

    // What one object was told: the colliders that its own is in touch with, and the step each was last
    // heard of.
    struct Witness : Component, TriggerListener {
        // The partner is written down before Meddle, which may prune this very list or destroy
        // this object. For the same reason nothing follows that call.
        void OnTriggerEnter(Collider& other) override {
            if (Knows(other)) Fault("entered twice", other);
            partners.emplace_back(other, test->steps);
            test->Meddle();
        }
        void OnTriggerStay(Collider& other) override {
            const auto found = Find(other);
            if (found == partners.end()) return Fault("stays without entering", other);
            found->second = test->steps;
        }
        void OnTriggerExit(Collider& other) override {
            const auto found = Find(other);
            if (found == partners.end()) return Fault("exits without entering", other);
            // Erased before Meddle runs, since Forget may change the list and leave the iterator
            // pointing nowhere.
            partners.erase(found);
            test->Meddle();
        }

        std::vector<std::pair<Ref<Collider>, int>>::iterator Find(Collider& other) {
            return std::ranges::find(partners, Ref(other), &std::pair<Ref<Collider>, int>::first);
        }
        bool Knows(Collider& other) { return Find(other) != partners.end(); }
        // Adds to a text and does not fail on the spot, so all that goes wrong in one step is
        // reported together.
        void Fault(std::string_view what, Collider& other) {
            test->faults +=
                fmt::format("step {}: {} {} {}\n", test->steps, object->name, what, other.object->name);
        }

        TriggerUpheaval* test = nullptr;
        std::vector<std::pair<Ref<Collider>, int>> partners;
    };

    // Counts the steps, and stirs things before every other one.
    struct Stepper : Component {
        void OnPhysicsStep() override {
            // Counted before anything else in the step, because both Stirring and the step noted
            // for each partner read it.
            ++test->steps;
            test->Meddle();
        }
        TriggerUpheaval* test = nullptr;
    };

    bool Stirring() const { return steps % 2 == 1; }

    // Spheres alone may become triggers, as Expected can look around a trigger only with a sphere
    // query. The running number in the name tells things apart in the faults.
    void AddThing() {
        const Ref<Object> thing = things.emplace_back(Object::Create(fmt::format("Thing{}", ++made)));
        thing->SetPosition(AnyPlace());
        thing->SetLayer(chance.Pick(kLayers));
        const int shape = chance.Int(0, 3);
        if (shape == 0)
            thing->Add<SphereCollider>(chance.Between(0.3f, 1.f))->SetTrigger(chance.Chance(0.6f));
        else if (shape == 1) thing->Add<BoxCollider>(Vec3(chance.Between(0.5f, 1.5f)));
        else thing->Add<MeshCollider>(Tiles(2));
        // About half of the things get a body, and of those some three in ten are kinematic.
        if (chance.Chance(0.5f)) BodyOf(*thing)->SetKinematic(chance.Chance(0.3f));
        thing->Add<Witness>()->test = this;
    }

    static Ref<RigidBody> BodyOf(Object& thing) {
        const Ref<RigidBody> body = thing.GetOrAdd<RigidBody>();
        body->interpolate = false; // so that the objects stand where the step left them
        return body;
    }

    Vec3 AnyPlace() { return chance.InsideUnitSphere() * 3.f + kUp * 1.5f; }

    // Seldom, so that bodies come to rest and sleep between changes.
    void Meddle() {
        // Stirring is asked first, so quiet steps use up no random numbers.
        if (!Stirring() || !chance.Chance(0.15f)) return;
        std::erase_if(things, [](Ref<Object> thing) { return !thing; });
        // Runs before the picks, so there is at least one living thing to choose, even if all were
        // destroyed. The two picks may be the same thing.
        if (things.size() < 24) AddThing();
        Object &thing = *chance.Pick(things), &other = *chance.Pick(things);
        Collider& collider = *thing.Get<Collider>();
        const Ref<RigidBody> body = thing.Get<RigidBody>();
        switch (chance.Int(0, 11)) {
            case 0: thing.DestroyNow(); break;
            case 1: thing.SetActive(chance.Chance(0.7f)); break;
            case 2: thing.SetPosition(AnyPlace()); break;
            case 3: thing.SetLocalScale(Vec3(chance.Between(0.8f, 1.2f))); break;
            case 4: collider.SetEnabled(chance.Chance(0.7f)); break;
            case 5:
                // Boxes and meshes stay solid, or a trigger would arise that Expected does not
                // look at.
                if (dynamic_cast<SphereCollider*>(&collider)) collider.SetTrigger(!collider.IsTrigger());
                break;
            case 6: IgnorePair(collider, *other.Get<Collider>(), chance.Chance(0.5f)); break;
            case 7: BodyOf(thing)->SetKinematic(chance.Chance(0.3f)); break;
            case 8:
                if (body) body->SetEnabled(!body->Enabled());
                break;
            case 9: thing.SetLayer(chance.Pick(kLayers)); break;
            // Hands over the old value while flipping the flag: when the layers are not apart, it
            // passes false for colliding and notes them as apart.
            default: Physics::SetLayersCollide(1, 2, std::exchange(layersApart, !layersApart));
        }
        // Has to follow at once. Things that were switched off or destroyed send no exit, and
        // their partners would otherwise keep them. The thing itself may be gone by now, so only
        // the references in the list are used.
        Forget();
    }

    // Mirrors the engine's setting in a list that holds a pair at most once, in either order.
    // Pairs with a destroyed collider are dropped on the way.
    void IgnorePair(Collider& a, Collider& b, bool ignore) {
        Physics::IgnorePair(a, b, ignore);
        std::erase_if(ignored, [&](const auto& pair) {
            return !pair.first || !pair.second || pair == std::pair(Ref(a), Ref(b)) ||
                   pair == std::pair(Ref(b), Ref(a));
        });
        if (ignore) ignored.emplace_back(a, b);
    }

    // A collider that stops or goes away ends its touches without a word.
    void Forget() {
        for (const Ref<Object>& thing : things) {
            // Meddle clears empty references at its start, so one destroyed since then is still in
            // the list.
            const Ref<Witness> witness = thing ? thing->Get<Witness>() : nullptr;
            if (!witness) continue;
            if (!thing->Get<Collider>()->Running()) witness->partners.clear();
            std::erase_if(witness->partners,
                          [](const auto& partner) { return !partner.first || !partner.first->Running(); });
        }
    }

    bool Meet(Collider& a, Collider& b) {
        const bool ignoredPair = std::ranges::any_of(ignored, [&](const auto& pair) {
            return pair == std::pair(Ref(a), Ref(b)) || pair == std::pair(Ref(b), Ref(a));
        });
        // The product is 2 only with one collider on each layer; two on the same layer give 1 or
        // 4.
        const bool apart = layersApart && a.object->Layer() * b.object->Layer() == kLayers[0] * kLayers[1];
        // Comparing the bodies rules out two colliders of one body, and also two without any,
        // where both sides are null and nothing is reported.
        return &a != &b && a.Body() != b.Body() && !ignoredPair && !apart;
    }

    // For each collider, its partners by a fresh look.
    std::map<Collider*, std::set<Collider*>> Expected() {
        std::map<Collider*, std::set<Collider*>> expected;
        std::vector<Ref<Collider>> found;
        for (const Ref<Object>& thing : things) {
            const Ref<SphereCollider> sphere = thing ? thing->Get<SphereCollider>() : nullptr;
            if (!sphere || !sphere->Running() || !sphere->IsTrigger()) continue;
            // Scales are the same on all axes, so x stands for the whole. The filter lets in all
            // layers and triggers, and Meet alone decides what counts.
            Physics::OverlapSphere(thing->Position(), sphere->Radius() * thing->LocalScale().x, found,
                                   {.layers = ~0u, .triggers = true});
            for (const Ref<Collider>& other : found) {
                if (!Meet(*sphere, *other)) continue;
                expected[sphere.Get()].insert(other.Get());
                expected[other.Get()].insert(sphere.Get());
            }
        }
        return expected;
    }

    static std::string Names(const std::set<Collider*>& colliders) {
        std::string names;
        for (const Collider* collider : colliders) names += collider->object->name + ' ';
        return names;
    }

    // Finds a wrong set of partners, and also a partner that was right but not heard of in this
    // step; touches of sleeping bodies must be told in each step as well.
    void Check() {
        const auto expected = Expected();
        for (const Ref<Object>& thing : things) {
            const Ref<Witness> witness = thing ? thing->Get<Witness>() : nullptr;
            if (!witness) continue;
            std::set<Collider*> told;
            for (const auto& [partner, heard] : witness->partners) {
                told.insert(partner.Get());
                if (heard != steps) witness->Fault("was not told of", *partner);
            }
            const auto wanted = expected.find(thing->Get<Collider>().Get());
            // A thing that touches nothing has no entry, and must have been told of nothing.
            const std::set<Collider*> found =
                wanted == expected.end() ? std::set<Collider*>() : wanted->second;
            if (told != found)
                faults += fmt::format("step {}: {} was told of {}, not {}\n", steps, thing->name, Names(told),
                                      Names(found));
        }
    }

    RandomGenerator chance;
    std::vector<Ref<Object>> things;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignored;
    bool layersApart = false;
    int steps = 0, made = 0;
    std::string faults;
};

TEST_F(TriggerUpheaval, WhatEachIsToldAgreesWithAFreshLook) {
    Floor();
    // Stands on an object of its own outside the list of things, so Meddle cannot pick it and the
    // count goes on.
    Object::Create("Stepper")->Add<Stepper>()->test = this;
    for (int i = 0; i < 24; ++i) AddThing();
    int checked = 0;
    while (steps < 6000 && faults.empty()) {
        // A frame as long as a step, so that the check falls between one step and the next.
        app->RunFrame(Time::kPhysicsStep);
        if (!Stirring()) ++checked, Check();
    }
    EXPECT_EQ(faults, "");
    // Half of 6000 steps are quiet, about 3000 checks. The bound makes sure that the loop did not
    // pass by hardly checking.
    EXPECT_GT(checked, 2500);
}

} // namespace
