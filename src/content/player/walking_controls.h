#pragma once

#include "content/screens/pane.h"

// The on-screen controls of the walking player.

// Covers the whole screen, under all that can be tapped. It also turns the camera that follows a car.
Pane BuildLookPad();
// The "Joystick" and the "CrouchButton".
void AddWalkingControls(const Pane& controls);
// Jump and sprint, and where they are of use, interact and lean.
void BuildPlayerCanvas(Object& root);
