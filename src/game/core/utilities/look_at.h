#pragma once

#include "engine/render/camera.h"

// Keeps its object's forward pointing at the main camera. That would mirror a WorldCanvas, so put one
// on a child that is turned round.
class LookAt : public Component {
public:
    // Stands straight and square to the view instead, as text must to be read: turned to the camera's
    // position, a sign close by is seen slanted, and tipped back when seen from above.
    bool upright = false;

    void OnInit() override { _camera = Camera::Main(); }
    void OnFrame() override {
        if (!_camera || !_camera->Running()) _camera = Camera::Main(); // A car has a camera of its own.
        if (!_camera) return;
        const Vec3 back = -Flat(_camera->object->Forward());
        if (upright && back != Vec3(0)) object->SetRotation(LookRotation(Normalized(back), kUp));
        else object->LookAt(_camera->object->Position());
    }

private:
    Ref<Camera> _camera;
};
