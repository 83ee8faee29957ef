#include "kits/cameras/camera_composer.h"

Quat CameraComposer::AimFrom(Vec3 eye) const {
    const Vec3 centre = tracked->Position();
    Vec3 ahead = centre - eye;
    ahead.y = 0;
    // Straight above or below, level axes have no meaning, and the offset is taken as the world's.
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : Vec3(0, 0, 1);
    const Vec3 right = glm::cross(kUp, ahead);
    const Vec3 aim =
        centre + right * trackedObjectOffset.x + kUp * trackedObjectOffset.y + ahead * trackedObjectOffset.z;
    return LookRotation(aim - eye);
}

void CameraComposer::OnAfterFrame() {
    if (tracked) object->SetRotation(AimFrom(object->Position()));
}
