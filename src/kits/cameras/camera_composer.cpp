/*
 * Turns the object from wherever it stands; the offset rotates with the tracked object.
 */
#include "kits/cameras/camera_composer.h"

Quat CameraComposer::AimFrom(Vec3 eye) const {
    return LookRotation(tracked->Position() + tracked->Rotation() * trackedObjectOffset - eye);
}

void CameraComposer::OnAfterFrame() {
    if (tracked) object->SetRotation(AimFrom(object->Position()));
}
