#pragma once

#include "content/screens/pane.h"

// The confirmation of a purchase at a pay point.
void AddBuyPanel(const Pane& hud);
