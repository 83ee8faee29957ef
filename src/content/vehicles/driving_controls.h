#pragma once

#include "content/screens/pane.h"

// Fills `area` with the pedals on the right and, as the settings say, arrows or a steering wheel on the left.
// They are "GasPedal", "BrakePedal", "HandbrakeButton", "SteerLeft", "SteerRight" and "SteeringWheelControl".
void AddDrivingControls(const Pane& area);
