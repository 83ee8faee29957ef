#pragma once

#include "engine/render/daylight.h"

class GameController;
class Linker;

// Shown for a moment at launch. It makes what lasts for the whole run: the ads, the remote records, the
// music.
void BuildInitScene();
void BuildMainMenuScene();
void BuildDayScene();

// What the menu and the game have in common.
Ref<Linker> AddLinker();
Ref<GameController> AddGameController();
