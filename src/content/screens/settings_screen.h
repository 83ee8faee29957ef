#pragma once

#include "content/screens/pane.h"

// The settings as a dialog that is faded out at first, with a SettingsController on it. Its owner gives that
// the scene's sun, and the dialog's "CloseButton" something to do.
Pane AddSettingsScreen(const Pane& screen);
