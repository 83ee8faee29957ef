#pragma once

#include "engine/scene/object.h"

class Linker;
class UiManager;

// The HUD's mini-map of the town, and the markers that point to the tutorial's and the taxi job's next place.
// Call it once those are built.
void AddWayfinding(Object& town, Ref<Object> player, Ref<Linker> linker, Ref<UiManager> ui);
