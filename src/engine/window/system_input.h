#pragma once

#include "engine/core/maths.h"

union SDL_Event;

// Queues an event of the mouse, touch screen, keyboard or gamepad with Input, and ignores any other. The
// mouse counts in the window's points, of which a dense screen has fewer than pixels.
void QueueSystemInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);
