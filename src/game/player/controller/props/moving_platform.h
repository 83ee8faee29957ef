#pragma once

#include "engine/scene/object.h"

class RigidBody;

namespace Trekline::Extras {

// Shuttles the body on its object between two places by the game's clock, easing at each, and turns it.
// Disabled, it stops; enabled again, it is where the clock says.
class MovingPlatform final : public Component {
public:
    float speed = 0; // m/s on average
    Vec3 moveOffset;
    Vec3 rotate; // degrees a second about its own axes
    Vec3 startPosition, targetPosition, position;

    // The share of the way from start to target, `time` seconds into round trips of twice `oneWay` seconds.
    static float Travel(float time, float oneWay);

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> rb_;
};

} // namespace Trekline::Extras
