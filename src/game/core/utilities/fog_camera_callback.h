#pragma once

#include "engine/render/camera.h"
#include "engine/render/daylight.h"

// Takes the haze away for as long as the camera "Main Camera No Fog" draws.
class FogCameraCallback final : public Component {
    void OnEnable() override { Camera::Drawing() += {this, &FogCameraCallback::OnDrawing}; }
    void OnDisable() override { Camera::Drawing() -= {this, &FogCameraCallback::OnDrawing}; }

    void OnDrawing(const Camera& camera, bool begins) {
        if (camera.object->name != "Main Camera No Fog") return;
        Log::Info("Turn fog {}", begins ? "off" : "on");
        Sky::SetHazy(!begins);
    }
};
