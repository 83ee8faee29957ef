/*
 * Looks up the player's components once, so that other code can reach them through PlayerRoot, and
 * answers small questions about the player's hands and speed.
 */
#include "game/player/player_root.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/player_controller.h"
#include "game/player/player_detail.h"

void PlayerRoot::OnInit() {
    playerController = object->Get<PlayerController>();
    playerDetail = object->Get<PlayerDetail>();
    playerEnterExit = object->Get<PlayerEnterExit>();
    player = object->Get<Trekline::Player>();
    playerMovement = object->Get<Trekline::PlayerMovement>();
    rb = object->Get<RigidBody>();
    colliderPlayer = object->Get<Collider>();
}

// The collider says who it is, and busyHand is read from the player that Linker knows.
bool IsPlayerWithFreeHands(const Collider& collider) {
    return IsPlayer(collider) && !Linker::instance()->playerRoot->busyHand;
}

// A length has no sign, so moving backwards or falling raises the value just as walking forwards
// does.
void ThirdCharacter::OnFrame() { animator->SetFloat("Blend", glm::length(root->rb->Velocity())); }
