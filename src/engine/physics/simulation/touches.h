#pragma once

#include <array>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/physics/simulation/collider_proxy.h"

class btPersistentManifold;

// Finds which colliders touch after a step, and tells the listeners what began, lasts and ended.
class Touches {
public:
    // Has the library ask our rules about each pair of shapes, and our materials about each contact.
    static void InstallHooks();

    void Gather(Simulation& simulation);
    void Report();

private:
    enum class Stage { Enter, Stay, Exit };

    // Everything is as the first of the two feels it.
    struct Touch {
        std::array<std::uint32_t, 2> serials; // rising
        bool trigger = false;
        std::array<Ref<Collider>, 2> colliders;
        bool asleep = false;
        Vec3 relativeVelocity, impulse;
        std::array<ContactPoint, 4> contacts;
        std::size_t contactCount = 0;

        auto Key() const { return std::tuple(serials[0], serials[1], trigger); }
    };

    // Where a touch was found, by its key.
    struct Place {
        std::tuple<std::uint32_t, std::uint32_t, bool> key;
        std::uint32_t index;

        auto operator<=>(const Place&) const = default;
    };

    Touch& Add(const ColliderProxy& a, const ColliderProxy& b);
    void PutInOrder();
    void GatherTrigger(const Simulation& simulation, const ColliderProxy& trigger);
    void GatherContacts(const btPersistentManifold& manifold);
    static bool Lives(const Touch& touch);
    void Tell(const Touch& touch, Stage stage);
    void TellObject(Object& object, const Touch& touch, int side, Stage stage);
    // Calls `tell` with each component of the object that is a Listener.
    template <class Listener, class Tell>
    void ForEachListener(Object& object, const Tell& tell);

    struct Hearing {
        bool triggers, collisions;
    };

    std::vector<Touch> now_, before_, found_;
    std::vector<Place> order_;
    // Which kinds of component listen, by their type: a cast that fails costs much, and most do in every
    // step.
    std::unordered_map<const std::type_info*, Hearing>
        hearing_; // by address, for a name is hashed letter by letter
};
