#include "content/models/figures/figures.h"
#include "content/workshop/gameplay.h"
#include "engine/render/camera.h"
#include "game/core/linker.h"
#include "game/player/controller/game.h"
#include "game/player/controller/player.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/player_root.h"

namespace {

constexpr int kLook = 3;
// m from the middle of the player's capsule down to the feet, and, at the wheel, to the seat.
constexpr float kToFeet = 0.9f, kToSeat = 0.51f;

void Seat(Object& body, Animator& figure, bool inCar) {
    figure.SetBool("InCar", inCar);
    body.SetLocalPosition(-kUp * (inCar ? kToSeat : kToFeet));
}

} // namespace

// The player's body, which the first-person view leaves out and every other camera shows: at the wheel from
// the chase camera, and on foot from the cameras of the shops.
void AddBody(const DayScene& scene) {
    Object& player = *scene.player;
    const Ref<Object> body = player.AddChild("PlayerFigure", -kUp * kToFeet);
    const Ref<Animator> figure = AddPlayerFigure(*body, kLook);
    body->SetLayerWithChildren(Trekline::Game::Layer::Player);
    // Nor does the camera that glides from the eyes to the seat, as it passes through the head.
    player.Get<Trekline::Player>()->playerCamera->layers &= ~Trekline::Game::LayerMask::Player;
    scene.linker->simpleCamera->Get<Camera>()->layers &= ~Trekline::Game::LayerMask::Player;

    ThirdCharacter& legs = *player.Add<ThirdCharacter>();
    legs.root = player.Get<PlayerRoot>();
    legs.animator = figure;
    PlayerEnterExit& doors = *player.Get<PlayerEnterExit>();
    doors.OnEnterCar += [body, figure] { Seat(*body, *figure, true); };
    doors.OnExitCar += [body, figure] { Seat(*body, *figure, false); };
}
