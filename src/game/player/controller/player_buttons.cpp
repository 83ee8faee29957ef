#include "game/player/controller/player_buttons.h"

#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "kits/touch/action_button.h"

namespace Trekline {

void PlayerButtons::OnFrame() {
    const Player& player = *Player::instance();
    PlayerMovement& body = *player.controller;
    // A request waits for the ground, so one made in the water or on a ladder would come as a surprise later.
    if (player.inputManager->jumpInputAction.Performed() && body.Running() && !body.swimming &&
        !body.climbing())
        body.JumpPlayer();

    interactButton->SetActive(player.AimedReceiver() || body.hoverClimbable || body.climbing());
    underwaterTint->SetActive(body.belowWater);
    leanButtons->SetActive(body.leanState || CanLeanRoundSomething(player) || HeldByAFinger(*leanButtons));
}

// What is held is not taken from under the finger: hidden, a button would drop its press, and a lean held
// through a jump would not come back on landing as it does with the key.
bool PlayerButtons::HeldByAFinger(Object& buttons) {
    bool held = false;
    buttons.VisitTree([&held](Object& each) {
        if (const Ref<ActionButton> button = each.Get<ActionButton>()) held |= button->Held();
    });
    return held;
}

// Whether the player stands before a wall, and would see past it from one side.
bool PlayerButtons::CanLeanRoundSomething(const Player& player) {
    constexpr float kWallWithin = 1.5f;
    const PlayerMovement& body = *player.controller;
    const auto blocked = [&](float side) {
        const Ray view{body.camPos + body.object->Right() * (side * body.leanDistance),
                       body.object->Forward()};
        return Physics::Raycast(view, kWallWithin, {.layers = body.groundMask}) ||
               Physics::CheckSphere(view.origin, 0.01f, {.layers = body.groundMask});
    };
    return body.allowLeaning && body.grounded && !body.moving && blocked(0) && !(blocked(-1) && blocked(1));
}

} // namespace Trekline
