#pragma once

#include "engine/scene/object.h"

namespace Trekline {

class PlayerMovement;

// A plain sine bob that grows with the player's speed; it needs no clips.
class PlayerCameraBob final : public Component {
public:
    float bobFrequency = 9; // radians a second
    float bobSharpness = 10;
    float bobAmount = 0.03f; // metres
    float bobFactor = 0;
    Ref<PlayerMovement> playerController;

    void OnStart() override { offset_ = object->LocalPosition(); }
    void OnFrame() override;

private:
    Vec3 offset_;
};

} // namespace Trekline
