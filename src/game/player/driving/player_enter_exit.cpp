/*
 * Carries the player's state across getting into and out of a car. The events tell other systems
 * about each stage, while Seat switches physics, input, HUD and time counters together, so that
 * both directions stay mirror images.
 */
#include "game/player/driving/player_enter_exit.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/controller/player.h"
#include "game/player/driving/driving_hints.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/root_car.h"
#include "kits/wayfinding/target_marker.h"

namespace {

// A seated player is kinematic and has no collider, so his body neither falls nor pushes against
// the car around him. `currentCar` has to be set before seating, as the stuck detector is given it
// here.
void Seat(PlayerRoot& player, bool seated) {
    const Linker& linker = *Linker::instance();
    player.rb->SetKinematic(seated);
    player.colliderPlayer->SetEnabled(!seated);
    player.inCar = seated;
    InterestPointCounter::Pause(InteresPointsEnum::Driving, !seated);
    player.player->StatusCanvas(!seated);
    linker.uiManager->StatusPlayerInput(!seated);
    linker.uiManager->EnterExitBtnStatus(seated);
    if (linker.stuckDetector) linker.stuckDetector->SetCar(seated ? linker.currentCar : nullptr);
}

} // namespace

void PlayerEnterExit::StartEnterCar() {
    isEnterCar = true;
    OnEnterCarStart();
}

// Listeners of OnEnterCar run before Seat, so they find the player's physics and HUD still as on
// foot. `currentCar` must be set by then, though its `carConstructor` may be null.
void PlayerEnterExit::EnterCar() {
    const Linker& linker = *Linker::instance();
    OnEnterCar();
    Seat(*object->Get<PlayerRoot>(), true);
    linker.uiManager->descriptionText->object->SetActive(false);
    linker.uiManager->DetachBtnStatus(false);
    linker.uiManager->ActionBtnStatus(false);
    if (linker.currentCar->carConstructor) linker.currentCar->carConstructor->CloseDoor();
    AnalyticsCollector::GetInCarLog();
}

void PlayerEnterExit::ExitCar() {
    OnExitCar();
    Seat(*object->Get<PlayerRoot>(), false);
}

void PlayerEnterExit::UpdateInfoForWaypoint() {
    const Ref<Camera> camera = Camera::OnScreen();
    // Inactive markers are included, or one shown later would still go by the previous camera.
    for (const Ref<TargetMarker>& marker : World::FindAll<TargetMarker>(Search::AlsoInactive))
        marker->camera = camera;
}
