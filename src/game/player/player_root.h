#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

class Animator;
class PlayerController;
class PlayerDetail;
class PlayerEnterExit;
namespace Trekline {
class Player;
class PlayerMovement;
} // namespace Trekline

// The hub of the player's components, which are all on its object, and what the player is doing.
class PlayerRoot final : public Component {
public:
    Ref<PlayerController> playerController;
    Ref<PlayerDetail> playerDetail;
    Ref<PlayerEnterExit> playerEnterExit;
    Ref<Trekline::Player> player;
    Ref<Trekline::PlayerMovement> playerMovement;
    Ref<RigidBody> rb;
    Ref<Collider> colliderPlayer;

    bool busyHand = false;
    bool inCar = false;
    bool inCarTransfer = false; // getting in or out

    int ExecutionOrder() const override { return -1; }

private:
    void OnInit() override;
};

// Whether what has entered or left a zone is the player, carrying nothing.
bool IsPlayerWithFreeHands(const Collider& collider);

// Has a visible body walk as fast as the player does.
class ThirdCharacter final : public Component {
public:
    Ref<PlayerRoot> root;
    Ref<Animator> animator;

private:
    void OnFrame() override;
};
