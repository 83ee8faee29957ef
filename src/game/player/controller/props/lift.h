#pragma once

#include "engine/scene/object.h"

class RigidBody;

namespace Trekline::Extras {

// A platform that each call sends up to its top and back down once, easing at each end as a moving platform
// does. Between calls it waits at the bottom.
class Lift final : public Component {
public:
    float speed = 0; // m/s on average
    Vec3 moveOffset;

    // Ignored while it is under way.
    void Go() { running_ = true; }
    bool Moving() const { return running_; }
    float RoundTrip() const; // seconds

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> rb_;
    Vec3 startPosition_;
    float elapsed_ = 0; // seconds into this trip
    bool running_ = false;
};

} // namespace Trekline::Extras
