#pragma once

#include "content/models/palette.h"
#include "engine/animation/animator.h"

// People and bots, about 1.7 m tall. Each stands on its object and faces along z. Hang a tool on the joint
// "RightHand", and what is carried in both arms on "Load". Call these on a tree that is still being built.

// Waves for a taxi until "EnterCar" is set, and then sits with its hips at its object. Every `look` is valid.
Ref<Animator> AddPassenger(Object& object, int look);

// The player's own body: walks at "Blend" metres a second, and sits with its hips at its object while "InCar"
// is set.
Ref<Animator> AddPlayerFigure(Object& object, int look);

// Hammers while "Work" is set, raising the cue "HitMetalSound". "Blend" (0, 1 or 2) says how it idles.
Ref<Animator> AddStationBot(Object& object, Color color);

// Walks at "Blend" metres a second, with its arms out while "HandActive" is set. It has the triggers "PickUp"
// and "PutDown", and slumps while "Sleep" is set.
Ref<Animator> AddWalkingBot(Object& object, Color color);
