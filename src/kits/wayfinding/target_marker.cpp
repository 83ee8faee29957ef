/*
 * After each frame, shows a badge on an oval around the centre, with its arrow turned outwards,
 * while the target is out of view.
 */
#include "kits/wayfinding/target_marker.h"

namespace {

bool InView(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToScreen(point);
    // A point behind the camera can still land inside the rectangle, hence the test of depth.
    return seen.z > 0 && Rect{{}, camera.ViewSize()}.Contains(seen);
}

} // namespace

void TargetMarker::OnAfterFrame() {
    const Ref<Camera> seenBy = camera && camera->Running() ? camera : Camera::OnScreen();
    const bool needed = seenBy && target && target->Active() && !InView(*seenBy, target->Position());
    badge->object->SetActive(needed);
    if (!needed) return;

    // Up is ahead and down is behind, as on a map.
    const Vec3 right = seenBy->object->Right(), away = target->Position() - seenBy->object->Position();
    // Measured clockwise from ahead: a target directly to the right gives 90 degrees.
    const float bearing = std::atan2(glm::dot(away, right), glm::dot(away, glm::cross(right, kUp)));
    badge->position =
        Vec2(std::sin(bearing), std::cos(bearing)) * reach * object->Get<UiRect>()->Local().Size();
    arrow->SetLocalRotation(Euler(0, 0, -bearing * kDegreesPerRadian));
}
