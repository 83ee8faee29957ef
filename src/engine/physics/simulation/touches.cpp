#include "engine/physics/simulation/touches.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <bit>

#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/simulation.h"

namespace {

constexpr float kContactGap = 0.005f; // metres

const ColliderProxy* ProxyOf(const btCollisionShape* shape) {
    return static_cast<const ColliderProxy*>(shape->getUserPointer());
}

// A triangle's wrapper hangs under that of its mesh.
const ColliderProxy& ProxyOf(const btCollisionObjectWrapper* wrapper) {
    const ColliderProxy* proxy = ProxyOf(wrapper->getCollisionShape());
    return proxy ? *proxy : ProxyOf(wrapper->m_parent);
}

// A compound has no proxy; its parts are asked about in turn.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return !ProxyOf(a) || !ProxyOf(b) || ProxyOf(a)->Meets(*ProxyOf(b));
}

float Combined(float a, float b, PhysicsMaterial::Combine way) {
    switch (way) {
        case PhysicsMaterial::Combine::Minimum: return std::min(a, b);
        case PhysicsMaterial::Combine::Multiply: return a * b;
        case PhysicsMaterial::Combine::Maximum: return std::max(a, b);
        default: return (a + b) / 2;
    }
}

// A contact keeps its colliders where the library put the numbers of their parts, which nothing reads again.
using Label = std::array<int, 2>;

bool DressContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                  const btCollisionObjectWrapper* second, int, int) {
    const Ref<Collider> a = ProxyOf(first).collider, b = ProxyOf(second).collider;
    const PhysicsMaterial &one = a->material, &two = b->material;
    point.m_combinedFriction =
        Combined(one.friction, two.friction, std::max(one.frictionCombine, two.frictionCombine));
    point.m_combinedRestitution =
        Combined(one.bounciness, two.bounciness, std::max(one.bounceCombine, two.bounceCombine));
    const Label labelA = std::bit_cast<Label>(a), labelB = std::bit_cast<Label>(b);
    std::tie(point.m_partId0, point.m_index0, point.m_partId1, point.m_index1) =
        std::tuple_cat(labelA, labelB);
    return true;
}

const ColliderProxy& Labelled(int part, int index) {
    return ColliderProxy::Of(*std::bit_cast<Ref<Collider>>(Label{part, index}));
}

Vec3 VelocityOf(const ColliderProxy& collider, Vec3 point) {
    return collider.body ? collider.body->VelocityBeforeStep(point) : Vec3(0);
}

} // namespace

void Touches::InstallHooks() {
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;
    gContactAddedCallback = DressContact;
}

void Touches::Gather(Simulation& simulation) {
    std::swap(now_, before_);
    now_.clear();
    for (const ColliderProxy* trigger : simulation.triggers) GatherTrigger(simulation, *trigger);
    btDispatcher& dispatcher = *simulation.dynamics.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        GatherContacts(*dispatcher.getManifoldByIndexInternal(i));

    PutInOrder();
}

// A touch is too big to move about while sorting, so its key is sorted and each touch moved once. Among
// equal keys the first found stays: two triggers find each other twice.
void Touches::PutInOrder() {
    order_.clear();
    for (std::uint32_t i = 0; i < now_.size(); ++i) order_.push_back({now_[i].Key(), i});
    std::ranges::sort(order_);
    order_.erase(std::ranges::unique(order_, {}, &Place::key).begin(), order_.end());
    std::swap(now_, found_);
    now_.clear();
    for (const Place& place : order_) now_.push_back(std::move(found_[place.index]));
}

Touches::Touch& Touches::Add(const ColliderProxy& a, const ColliderProxy& b) {
    if (a.serial > b.serial) return Add(b, a);
    return now_.emplace_back(Touch{{a.serial, b.serial}, a.trigger || b.trigger, {a.collider, b.collider}});
}

void Touches::GatherTrigger(const Simulation& simulation, const ColliderProxy& trigger) {
    const Piece piece{static_cast<const btConvexShape&>(trigger.shape->Solid()), trigger.Transform()};
    const auto test = [&](const ColliderProxy& other) {
        if (trigger.Meets(other) && Overlaps(piece, other)) Add(trigger, other);
    };
    simulation.ofBodies.Within(trigger.bounds, test);
    if (trigger.body) simulation.ofWorld.Within(trigger.bounds, test);
}

void Touches::GatherContacts(const btPersistentManifold& manifold) {
    Touch* touch = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& contact = manifold.getContactPoint(i);
        if (contact.getDistance() > kContactGap && contact.getAppliedImpulse() <= 0) continue;
        const ColliderProxy &a = Labelled(contact.m_partId0, contact.m_index0),
                            &b = Labelled(contact.m_partId1, contact.m_index1);
        const float side = a.serial < b.serial ? 1 : -1;
        const Vec3 point = FromBullet(contact.getPositionWorldOnB()),
                   normal = FromBullet(contact.m_normalWorldOnB) * side;
        if (!touch) {
            touch = &Add(a, b);
            touch->asleep = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
            touch->relativeVelocity = (VelocityOf(b, point) - VelocityOf(a, point)) * side;
        }
        touch->impulse += normal * contact.getAppliedImpulse();
        touch->contacts[touch->contactCount++] = {point, normal};
    }
}

// Exits come first, so that whoever steps from one zone into the next ends up in the next.
void Touches::Report() {
    const auto among = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.Key(), {}, &Touch::Key);
    };
    for (const Touch& touch : before_) {
        if (!among(now_, touch)) Tell({touch.serials, touch.trigger, touch.colliders}, Stage::Exit);
    }
    for (const Touch& touch : now_) {
        if (!among(before_, touch)) Tell(touch, Stage::Enter);
        else if (!touch.asleep) Tell(touch, Stage::Stay);
    }
}

bool Touches::Lives(const Touch& touch) {
    const auto same = [&](int side) {
        return touch.colliders[side] &&
               ColliderProxy::Of(*touch.colliders[side]).serial == touch.serials[side];
    };
    return same(0) && same(1);
}

void Touches::Tell(const Touch& touch, Stage stage) {
    if (!Lives(touch)) return;
    std::array<Ref<Object>, 4> audience; // for each side, the collider's object and the body's
    for (int side = 0; side < 2; ++side) {
        const BodyProxy* body = ColliderProxy::Of(*touch.colliders[side]).body;
        audience[2 * side] = touch.colliders[side]->object;
        if (body && body->owner.object != audience[2 * side]) audience[2 * side + 1] = body->owner.object;
    }
    for (int i = 0; i < 4; ++i) {
        if (audience[i] && audience[i]->Active() && touch.colliders[0] && touch.colliders[1])
            TellObject(*audience[i], touch, i / 2, stage);
    }
}

template <class Listener, class Tell>
void Touches::ForEachListener(Object& object, const Tell& tell) {
    object.ForEach<Component>([&](Component& component) {
        const auto [found, added] = hearing_.try_emplace(&typeid(component));
        if (added) {
            found->second = {dynamic_cast<TriggerListener*>(&component) != nullptr,
                             dynamic_cast<CollisionListener*>(&component) != nullptr};
        }
        if (std::is_same_v<Listener, TriggerListener> ? found->second.triggers : found->second.collisions)
            tell(*dynamic_cast<Listener*>(&component));
    });
}

void Touches::TellObject(Object& object, const Touch& touch, int side, Stage stage) {
    const auto where = [&] { return "a contact notice to " + object.Path(); };
    const Ref<Collider> other = touch.colliders[1 - side];
    if (touch.trigger) {
        constexpr std::array kNotices{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                      &TriggerListener::OnTriggerExit};
        return ForEachListener<TriggerListener>(object, [&](TriggerListener& listener) {
            Guarded(where, [&] { (listener.*kNotices[int(stage)])(*other); });
        });
    }
    ForEachListener<CollisionListener>(object, [&](CollisionListener& listener) {
        constexpr std::array kNotices{&CollisionListener::OnCollisionEnter,
                                      &CollisionListener::OnCollisionStay,
                                      &CollisionListener::OnCollisionExit};
        const float sign = side == 0 ? 1 : -1;
        auto contacts = touch.contacts;
        for (ContactPoint& contact : contacts) contact.normal *= sign;
        Guarded(where, [&] {
            (listener.*kNotices[int(stage)])({touch.colliders[side], other, other->Body(),
                                              touch.relativeVelocity * sign, touch.impulse * sign,
                                              std::span(contacts).first(touch.contactCount)});
        });
    });
}
