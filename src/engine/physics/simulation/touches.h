#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/listeners.h"

class btPersistentManifold;

// Finds which colliders touch after a step, and tells the listeners what began, lasts and ended.
class Touches {
public:
    // Has the library ask our rules about each pair of shapes, and our materials about each contact.
    static void InstallHooks();

    void Gather(Simulation& simulation);
    void Report(const Simulation& simulation);

private:
    enum class Stage { Enter, Stay, Exit };

    // Everything is as the first of the two feels it.
    struct Touch {
        std::array<std::uint32_t, 2> serials; // rising
        bool trigger = false;
        std::array<Ref<Collider>, 2> colliders;
        bool asleep = false;
        Vec3 relativeVelocity, impulse;
        std::uint32_t firstContact = 0, contactCount = 0; // in `contacts_`
        // For each side, the collider's object and the body's, as they were when the touch began.
        std::array<Ref<Object>, 4> audience;

        auto Key() const { return std::tuple(serials[0], serials[1], trigger); }
    };

    // Where a touch was found, by its key.
    struct Place {
        std::tuple<std::uint32_t, std::uint32_t, bool> key;
        std::uint32_t index;

        auto operator<=>(const Place&) const = default;
    };

    Touch& Add(const ColliderProxy& a, const ColliderProxy& b);
    void PutInOrder(std::size_t kept);
    // Returns how many touches it kept from the last step, which come first.
    std::size_t GatherTriggers(Simulation& simulation);
    void GatherTrigger(const Simulation& simulation, const ColliderProxy& trigger);
    void TestTrigger(const ColliderProxy& trigger, const ColliderProxy& other);
    void GatherContacts(const btPersistentManifold& manifold);
    static bool Lives(const Touch& touch);
    static std::array<Ref<Object>, 4> AudienceOf(const ColliderProxy& a, const ColliderProxy& b);
    static void Prefetch(const Touch& touch);
    void Tell(const Simulation& simulation, const Touch& touch, Stage stage);
    void TellObject(Object& object, const Touch& touch, int side, Stage stage);

    std::vector<Touch> now_, before_, found_;
    std::vector<ContactPoint> contacts_; // of the touches now
    std::vector<Place> order_;
    std::vector<std::uint32_t> unsettled_; // serials, in order
    Listeners listeners_;
};
