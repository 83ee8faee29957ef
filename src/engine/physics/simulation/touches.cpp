#include "engine/physics/simulation/touches.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <bit>

#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/simulation.h"

namespace {

constexpr float kContactGap = 0.005f; // metres
constexpr std::size_t kLookAhead = 4; // touches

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
    contacts_.clear();
    const std::size_t kept = GatherTriggers(simulation);
    btDispatcher& dispatcher = *simulation.dynamics.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        GatherContacts(*dispatcher.getManifoldByIndexInternal(i));

    PutInOrder(kept);
}

// Two colliders that were not stirred since the last step stand as they stood, with the same layers and
// bodies, so they touch as they did: only the stirred ones are tested anew, each trigger against everything
// and the others against the triggers.
std::size_t Touches::GatherTriggers(Simulation& simulation) {
    std::size_t kept = 0;
    if (std::exchange(simulation.allStirred, false)) {
        simulation.triggers.Search([](const Bounds&) { return true; },
                                   [&](const ColliderProxy& trigger) { GatherTrigger(simulation, trigger); });
    } else {
        // By the serials alone, for the colliders of a touch lie all over memory.
        unsettled_ = simulation.gone;
        for (const ColliderProxy* proxy : simulation.stirred) unsettled_.push_back(proxy->serial);
        std::ranges::sort(unsettled_);
        const auto unsettled = [&](std::uint32_t serial) {
            return std::ranges::binary_search(unsettled_, serial);
        };
        for (const Touch& touch : before_) {
            if (touch.trigger && !unsettled(touch.serials[0]) && !unsettled(touch.serials[1]))
                now_.push_back(touch);
        }
        kept = now_.size();
        for (const ColliderProxy* other : simulation.stirred) {
            if (!other->leaf) continue;
            if (other->trigger) GatherTrigger(simulation, *other);
            simulation.triggers.Within(other->bounds, [&](const ColliderProxy& trigger) {
                if (!trigger.stirred) TestTrigger(trigger, *other);
            });
        }
    }
    for (ColliderProxy* proxy : simulation.stirred) proxy->stirred = false;
    simulation.stirred.clear();
    simulation.gone.clear();
    return kept;
}

// The kept touches are in order, as they were in the last step. The others are few, and a touch is too big
// to move about while sorting, so their keys are sorted, and then the two merged, each touch moved once.
// Among equal keys the first found stays: two triggers find each other twice.
void Touches::PutInOrder(std::size_t kept) {
    order_.clear();
    for (auto i = static_cast<std::uint32_t>(kept); i < now_.size(); ++i)
        order_.push_back({now_[i].Key(), i});
    std::ranges::sort(order_);
    std::swap(now_, found_);
    now_.clear();
    auto next = order_.begin();
    for (std::size_t i = 0; i < kept || next != order_.end();) {
        const bool keep = next == order_.end() || (i < kept && found_[i].Key() <= next->key);
        Touch& touch = found_[keep ? i++ : (next++)->index];
        if (now_.empty() || now_.back().Key() != touch.Key()) now_.push_back(std::move(touch));
    }
}

Touches::Touch& Touches::Add(const ColliderProxy& a, const ColliderProxy& b) {
    if (a.serial > b.serial) return Add(b, a);
    Touch& touch =
        now_.emplace_back(Touch{{a.serial, b.serial}, a.trigger || b.trigger, {a.collider, b.collider}});
    touch.audience = AudienceOf(a, b);
    return touch;
}

// Meets also tells that at least one of the two has a body.
void Touches::GatherTrigger(const Simulation& simulation, const ColliderProxy& trigger) {
    const auto test = [&](const ColliderProxy& other) { TestTrigger(trigger, other); };
    simulation.ofBodies.Within(trigger.bounds, test);
    if (trigger.body) simulation.ofWorld.Within(trigger.bounds, test);
}

void Touches::TestTrigger(const ColliderProxy& trigger, const ColliderProxy& other) {
    if (!trigger.Meets(other)) return;
    const Piece piece{static_cast<const btConvexShape&>(trigger.shape->Solid()), trigger.Transform()};
    if (Overlaps(piece, other)) Add(trigger, other);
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
            touch->firstContact = static_cast<std::uint32_t>(contacts_.size());
        }
        touch->impulse += normal * contact.getAppliedImpulse();
        contacts_.push_back({point, normal});
        ++touch->contactCount;
    }
}

// The objects of the touches lie all over memory, and each step finds them gone from the caches: while one
// touch is told, those of one a few places on are fetched.
void Touches::Prefetch(const Touch& touch) {
    for (const Ref<Object>& object : touch.audience) {
        if (const Object* present = object.Get()) __builtin_prefetch(present);
    }
}

// Exits come first, so that whoever steps from one zone into the next ends up in the next. Both lists are in
// order, so each is walked once alongside the other.
void Touches::Report(const Simulation& simulation) {
    const auto among = [](const std::vector<Touch>& touches, std::size_t& at, const Touch& touch) {
        while (at < touches.size() && touches[at].Key() < touch.Key()) ++at;
        return at < touches.size() && touches[at].Key() == touch.Key();
    };
    std::size_t at = 0;
    for (const Touch& touch : before_) {
        if (!among(now_, at, touch))
            Tell(simulation, {touch.serials, touch.trigger, touch.colliders}, Stage::Exit);
    }
    at = 0;
    for (std::size_t i = 0; i < now_.size(); ++i) {
        const Touch& touch = now_[i];
        if (i + kLookAhead < now_.size()) Prefetch(now_[i + kLookAhead]);
        if (!among(before_, at, touch)) Tell(simulation, touch, Stage::Enter);
        else if (!touch.asleep) Tell(simulation, touch, Stage::Stay);
    }
}

bool Touches::Lives(const Touch& touch) {
    const auto same = [&](int side) {
        return touch.colliders[side] &&
               ColliderProxy::Of(*touch.colliders[side]).serial == touch.serials[side];
    };
    return same(0) && same(1);
}

std::array<Ref<Object>, 4> Touches::AudienceOf(const ColliderProxy& a, const ColliderProxy& b) {
    std::array<Ref<Object>, 4> audience;
    for (const ColliderProxy* side : {&a, &b}) {
        const std::size_t first = side == &a ? 0 : 2;
        audience[first] = side->collider.object;
        if (side->body && side->body->owner.object != audience[first])
            audience[first + 1] = side->body->owner.object;
    }
    return audience;
}

// What was gathered holds as long as no collider has since left or been refreshed, and then the colliders
// need not be looked at. An exit may come from a change of body, so it goes to the audience of now.
void Touches::Tell(const Simulation& simulation, const Touch& touch, Stage stage) {
    const bool settled = stage != Stage::Exit && simulation.stirred.empty() && simulation.gone.empty();
    if (!settled && !Lives(touch)) return;
    const std::array<Ref<Object>, 4> audience =
        settled ? touch.audience
                : AudienceOf(ColliderProxy::Of(*touch.colliders[0]), ColliderProxy::Of(*touch.colliders[1]));
    for (int i = 0; i < 4; ++i) {
        if (audience[i] && audience[i]->Active() && touch.colliders[0] && touch.colliders[1])
            TellObject(*audience[i], touch, i / 2, stage);
    }
}

void Touches::TellObject(Object& object, const Touch& touch, int side, Stage stage) {
    const auto where = [&] { return "a contact notice to " + object.Path(); };
    const Ref<Collider> other = touch.colliders[1 - side];
    if (touch.trigger) {
        constexpr std::array kNotices{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                      &TriggerListener::OnTriggerExit};
        return listeners_.ForEach<TriggerListener>(object, [&](TriggerListener& listener) {
            Guarded(where, [&] { (listener.*kNotices[int(stage)])(*other); });
        });
    }
    listeners_.ForEach<CollisionListener>(object, [&](CollisionListener& listener) {
        constexpr std::array kNotices{&CollisionListener::OnCollisionEnter,
                                      &CollisionListener::OnCollisionStay,
                                      &CollisionListener::OnCollisionExit};
        const float sign = side == 0 ? 1 : -1;
        std::array<ContactPoint, MANIFOLD_CACHE_SIZE> contacts;
        const std::size_t count = touch.contactCount;
        for (std::size_t i = 0; i < count; ++i) {
            contacts[i] = contacts_[touch.firstContact + i];
            contacts[i].normal *= sign;
        }
        Guarded(where, [&] {
            (listener.*kNotices[int(stage)])({touch.colliders[side], other, other->Body(),
                                              touch.relativeVelocity * sign, touch.impulse * sign,
                                              std::span(contacts).first(count)});
        });
    });
}
