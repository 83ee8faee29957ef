#pragma once

#include "engine/scene/object.h"

// Lets go of a carried thing that has a rigid body. It starts `rise` metres over `from`, or as high as the
// ceiling allows, with `force` as its velocity.
void ThrowItem(Object& item, Vec3 from, float rise, Vec3 force);

// Brings a thing that the player needs back to where the scene put it when it has fallen out of the world, or
// has come to rest after a throw where it may be out of reach.
class KeptInReach final : public Component {
public:
    void WatchThrow(Vec3 from);

private:
    void OnInit() override { home_ = object->WorldPose(); }
    void OnPhysicsStep() override;
    Routine CheckLanding(Vec3 from);
    bool LiesFree() const;
    void GoHome();

    Pose home_;
    RoutineHandle watch_;
};
