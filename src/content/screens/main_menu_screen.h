/*
 * Declares the call that builds the main menu's screen.
 */
#pragma once

#include "engine/render/daylight.h"

class Linker;

void BuildMainMenuScreen(Ref<Sun> sun, Ref<Linker> linker);
