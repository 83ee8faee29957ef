#pragma once

#include "engine/render/camera.h"

// Keeps its object's forward pointing at the main camera. That would mirror a WorldCanvas, so put one
// on a child that is turned round.
class LookAt : public Component {
public:
    void OnInit() override { _camera = Camera::Main(); }
    void OnFrame() override {
        if (!_camera || !_camera->Running()) _camera = Camera::Main(); // A car has a camera of its own.
        if (_camera) object->LookAt(_camera->object->Position());
    }

private:
    Ref<Camera> _camera;
};
