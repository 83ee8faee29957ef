/*
 * Eases the bob's strength towards the body's share of sprint speed, or towards 0 in the air, and
 * sways the object around its starting position.
 */
#include "game/player/controller/camera/player_camera_bob.h"

#include "game/player/controller/movement/player_movement.h"

namespace Trekline {

void PlayerCameraBob::OnFrame() {
    const PlayerMovement& body = *playerController;
    const float target = body.grounded ? Clamp01(glm::length(body.velocity) / body.sprintSpeed) : 0;
    bobFactor = Lerp(bobFactor, target, bobSharpness * Time::Delta());

    // The rise peaks twice in each sideways sway.
    const float phase = Time::Now() * bobFrequency, size = bobFactor * bobAmount;
    object->SetLocalPosition(
        offset_ + Vec3(size * std::sin(phase), std::abs(size * (0.5f * std::sin(2 * phase) + 0.5f)), 0));
}

} // namespace Trekline
