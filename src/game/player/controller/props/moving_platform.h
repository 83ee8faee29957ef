#pragma once

#include "engine/scene/object.h"

class RigidBody;

namespace Trekline::Extras {

// Shuttles the body on its object between two places, easing at each, and turns it. Disabled, it stops;
// enabled again, it goes on from there.
class MovingPlatform final : public Component {
public:
    float speed = 0; // m/s on average
    Vec3 moveOffset;
    Vec3 rotate;               // degrees a second about its own axes
    bool stopsAtStart = false; // It disables itself after each round trip.

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> rb_;
    Vec3 startPosition_;
    float runTime_ = 0;
};

} // namespace Trekline::Extras
