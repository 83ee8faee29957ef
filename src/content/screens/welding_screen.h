#pragma once

#include "content/screens/pane.h"

class MinigamesManager;

// The timing game that welds a body, with its two result windows and its tutorial.
Ref<MinigamesManager> AddWeldingScreen(const Pane& hud);
