#pragma once

#include "content/screens/pane.h"

// The on-screen controls of the walking player. They lie under every other canvas.

// Covers the whole screen; it also turns the camera that follows a car.
Pane BuildLookPad();
// The "Joystick" and the "CrouchButton".
Pane BuildWalkingControls();
// Jump and sprint, and where they are of use, interact and lean.
void BuildPlayerCanvas(Object& root);
