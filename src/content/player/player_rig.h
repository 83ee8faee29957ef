#pragma once

#include "game/player/controller/player.h"

// Registers the controller's bootstrap template and creates it. A start-up step, before the first scene.
void StartPlayerController();

// The walking player, standing at `feet`, with its camera and sounds and the scene's table of surfaces.
// `extend` adds to it before anything is initialised. The tree is:
//
//     Player                  body, capsule, Player, PlayerMovement; its origin is the middle of the capsule
//       Look                  SmoothLook; a root of its own from the start step on
//         PlayerCamera        the main camera and the listener
//           Hands             `weaponRoot`, for what is carried
Ref<Trekline::Player> BuildPlayer(const Pose& feet, const Template::Builder& extend = {});
