/*
 * Leaving a trigger of the layer sets a flag, and while it is set each physics step pulls the body
 * towards the last known point of the volume. Staying in any trigger of that layer clears the
 * flag, so passing between overlapping volumes ends the pull.
 */
#include "game/core/utilities/force_to_acessible_volume.h"

#include "engine/physics/physics.h"

void ForceToAcessibleVolume::OnStart() {
    rigidbody_ = object->Get<RigidBody>();
    lastContanctPosition_ = previousPosition_ = object->Position();
}

void ForceToAcessibleVolume::OnTriggerExit(Collider& other) {
    if (other.object->Layer() != accesibleVolumeLayer) return;
    outsideVolume_ = true;
    // The last step's movement stands in for the surface normal until a ray finds the real one.
    lastContactNormal_ = Normalized(object->Position() - previousPosition_);
}

void ForceToAcessibleVolume::OnTriggerStay(Collider& other) {
    if (other.object->Layer() != accesibleVolumeLayer || !outsideVolume_) return;
    lastContanctPosition_ = object->Position();
    outsideVolume_ = false;
}

void ForceToAcessibleVolume::OnPhysicsStep() {
    if (outsideVolume_) Pull(object->Position());
    previousPosition_ = object->Position();
}

void ForceToAcessibleVolume::Pull(Vec3 position) {
    const QueryFilter volume{.layers = 1u << accesibleVolumeLayer, .triggers = true};
    // Looks back against the way out; on a miss the older point and normal stay in use.
    if (const auto hit = Physics::Raycast({position, -lastContactNormal_},
                                          glm::distance(position, lastContanctPosition_), volume)) {
        lastContanctPosition_ = hit->point;
        lastContactNormal_ = hit->normal;
    }
    const Vec3 back = lastContanctPosition_ - position;
    // At distance 3 with exponent 2 and maxForce 5, the 9 is cut to 5.
    rigidbody_->AddForce(Normalized(back) *
                         Clamp(std::pow(glm::length(back), distanceExponent), 0, maxForce));
}
