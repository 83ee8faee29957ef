#pragma once

#include "engine/render/daylight.h"

void BuildMainMenuScreen(Ref<Sun> sun);
