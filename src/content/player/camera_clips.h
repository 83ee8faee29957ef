#pragma once

#include "game/player/controller/camera/camera_control.h"
#include "game/player/controller/camera/camera_root_animations.h"

// Each gives the object an animator with its clips, and the component that reads them.

// The sway of walking, sprinting and climbing.
Ref<Trekline::CameraRootAnimations> AddCameraBob(Object& cameraRoot);
// The nods of a jump, a landing and taking a ladder.
Ref<Trekline::CameraControl> AddCameraNods(Object& camera);
