#pragma once

// The groups of virtual cameras in the day scene. Each has one brain, on the camera that shows them.
enum CameraGroup : int {
    kHandOverCameras = 1, // the glide between the player's eyes and a car's seat
    kShowroomCameras,     // the dealership's and the garage's
    kBayCameras,          // the tuning bay's
};
