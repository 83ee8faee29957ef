/*
 * After each frame, turns the picture by the camera's heading, moves its pivot to the target's
 * place on the map, and puts the pins in the same turned frame.
 */
#include "kits/wayfinding/minimap.h"

#include "engine/render/camera.h"

void Minimap::OnAfterFrame() {
    const Ref<Camera> camera = Camera::OnScreen();
    if (!target || !camera) return;
    // The camera's right stays level however far up or down it looks.
    const Vec3 centre = target->Position(), right = camera->object->Right();
    const Quat turn = Euler(0, 0, std::atan2(-right.z, right.x) * kDegreesPerRadian);
    picture->size = Vec2(metresShown * unitsPerMetre);
    picture->pivot = Vec2(centre.x, centre.z) / metresShown + 0.5f;
    picture->object->SetLocalRotation(turn);

    for (const auto& [place, icon] : pins) {
        const bool shown = place && place->Active();
        icon->object->SetActive(shown);
        if (!shown) continue;
        const Vec3 away = place->Position() - centre;
        const Vec2 at = turn * Vec3(away.x, away.z, 0) * unitsPerMetre, beyond = glm::abs(at) / reach;
        // Scales both axes alike, so a pin at the edge keeps its direction: with a reach of 85,
        // (170, 50) becomes (85, 25). Within reach the divisor is 1.
        icon->position = at / std::max({beyond.x, beyond.y, 1.f});
    }
}
