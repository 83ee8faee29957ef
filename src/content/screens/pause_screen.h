#pragma once

#include "content/screens/pane.h"

// The pause: a button in the HUD's corner, and the panel that stands over the frozen game until resumed.
void AddPauseScreen(const Pane& hud);
