#pragma once

#include "engine/scene/application.h"

// The whole game: its scenes and its start-up steps. The window, playtest and the tests all launch this.
GameDefinition Gearyard();
