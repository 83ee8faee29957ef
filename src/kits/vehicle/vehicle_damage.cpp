/*
 * Reduces each collision to one impact, then dents the panels and wears the loose parts near it.
 * Feel filters and measures, Take announces the impact and spreads the harm, and Wear lowers a
 * part's strength before the part checks its own joint. Repairs go the other way, through each
 * Dentable and LoosePart.
 */
#include "kits/vehicle/vehicle_damage.h"

#include "engine/physics/rigid_body.h"
#include "kits/vehicle/dentable.h"

namespace {

constexpr float kFeltFrom = 1, kHarmfulFrom = 2.5f; // m/s
constexpr float kDentPerJolt = 0.013f, kDentRadius = 1.05f;
constexpr float kWearPerJolt = 4.5f, kWearReach = 1.3f;
// A sound part is loosened by the worst crash, never finished off.
constexpr float kMostWear = 45;

} // namespace

void VehicleDamage::Feel(const Collision& collision) {
    const Ref<RigidBody> body = collision.own->Body();
    // Knocks from the vehicle's own parts don't count, and the average below needs at least one
    // contact.
    if (!body || collision.contacts.empty() || collision.other->object->IsWithin(*object)) return;
    // Impulse over mass is the change of speed: 3000 N s on 1200 kg is 2.5 m/s, just enough to
    // harm.
    const float jolt = glm::length(collision.impulse) / body->Mass();
    if (jolt < kFeltFrom) return;

    Vec3 sum;
    for (const ContactPoint& contact : collision.contacts) sum += contact.point;
    Take({sum / float(collision.contacts.size()), collision.contacts[0].normal, jolt});
}

void VehicleDamage::Take(const Impact& impact) {
    struck(impact);
    if (impact.jolt < kHarmfulFrom) return;
    // A jolt of 10 pushes 0.13 m; from about 15.4 on, the cap holds.
    const Vec3 push = impact.inward * std::min(impact.jolt * kDentPerJolt, Dentable::kDeepest);
    for (const Ref<Dentable>& each : object->GetAllInChildren<Dentable>())
        each->Dent(impact.point, push, kDentRadius);

    std::erase_if(looseParts, [](const Ref<LoosePart>& part) { return !part; });
    // Looping over a copy keeps the loop valid if CheckJoint changes the list.
    for (const Ref<LoosePart>& part : std::vector(looseParts)) Wear(*part, impact);
}

void VehicleDamage::Wear(LoosePart& part, const Impact& impact) const {
    if (part.broken || !part.object->Active()) return;
    const Vec3 nearest =
        part.partCollider ? part.partCollider->ClosestPoint(impact.point) : part.object->Position();
    // A hit 0.65 m away counts half, so a jolt of 10 takes 45 * 0.5 = 22.5 off the strength.
    const float nearness = 1 - glm::distance(nearest, impact.point) / kWearReach;
    if (nearness <= 0) return;
    part.strength = std::max(part.strength - std::min(impact.jolt * kWearPerJolt * nearness, kMostWear), 0.f);
    part.CheckJoint();
}

bool VehicleDamage::Dented() const {
    return std::ranges::any_of(object->GetAllInChildren<Dentable>(),
                               [](const Ref<Dentable>& each) { return each->Dented(); });
}

void VehicleDamage::RepairMesh(MeshRenderer& renderer) {
    if (const Ref<Dentable> dentable = renderer.object->Get<Dentable>()) dentable->Repair();
}

void VehicleDamage::RepairMeshes() {
    // Parts that are switched off are included, so they don't come back dented.
    for (const Ref<Dentable>& each : object->GetAllInChildren<Dentable>(Search::AlsoInactive)) each->Repair();
}

void VehicleDamage::RepairAll() {
    RepairMeshes();
    // Destroyed parts may still be listed here, as only a harmful impact clears them out.
    for (const Ref<LoosePart>& part : std::vector(looseParts)) {
        if (part) part->OnRepair();
    }
}
