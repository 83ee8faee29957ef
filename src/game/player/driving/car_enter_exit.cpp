#include "game/player/driving/car_enter_exit.h"

#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/controller/camera/camera_control.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "game/player/driving/door_car.h"
#include "game/player/driving/drift_manager.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/car_ready_contol.h"
#include "game/workshop/cars/root_car.h"
#include "kits/vehicle/chase_camera.h"

namespace {

constexpr float kStoopTime = 0.5f, kCutTime = 0.1f, kGlideTime = 0.7f, kSettleTime = 0.5f; // seconds
constexpr Vec3 kSeatOffset{0, -0.4899997f, 0};
constexpr float kEyeHeight = 1.5f, kBodyMiddle = 0.95f, kBodyRadius = 0.3f; // m

PlayerRoot& ThePlayer() { return *Linker::instance()->playerRoot; }
Object& LookCamera() { return *Linker::instance()->characterCamera->object; }

// Which of the three cameras has the screen; the gliding one goes to the rig that is given.
enum class View { OnFoot, Gliding, Chase };

void ShowView(View view, Ref<Object> rig = {}) {
    const Linker& linker = *Linker::instance();
    for (const Ref<Object>& each : {linker.playerFpsCamera, linker.carFpsCamera})
        each->SetActive(each == rig);
    LookCamera().SetActive(view == View::OnFoot);
    linker.simpleCamera->SetActive(view == View::Gliding);
    linker.carCamera->object->SetActive(view == View::Chase);
}

void SetSmoothing(bool smooth) {
    const Linker& linker = *Linker::instance();
    linker.characterCamera->smooth = linker.cameraControlCharacter->smooth = smooth;
}

} // namespace

void CarEnterExit::OnInit() { carRoot = object->Get<RootCar>(); }

void CarEnterExit::StatusCarEnter() {
    const PlayerRoot& player = ThePlayer();
    if (player.inCarTransfer || (player.busyHand && !player.inCar)) return;
    if (player.inCar) return Exit(false);
    Enter();
    if (carRoot->carConstructor) carRoot->carConstructor->OffAllIcons();
}

void CarEnterExit::ExitCarForDeleting() {
    if (ThePlayer().inCar && !ThePlayer().inCarTransfer) Exit(true);
}

void CarEnterExit::Enter() {
    if (!carRoot->dealerCar && !carDetail->carElement->installed) return;
    Linker& linker = *Linker::instance();
    linker.currentCar = carRoot;
    OnCarEnter();
    ThePlayer().playerEnterExit->StartEnterCar();

    Vehicle& vehicle = *carRoot->carController;
    linker.carCamera->height = heightCamera;
    linker.carCamera->SetTarget(vehicle);
    vehicle.engineRunning = !carRoot->carReadyControl || carRoot->carReadyControl->IsCarReady();
    ThePlayer().playerMovement->CrouchStatus();
    ShowIcons(false);
    linker.uiManager->deleteCarBtn->SetInteractable(carRoot->dealerCar);
    linker.uiManager->deleteCarBtn->object->SetActive(carRoot->dealerCar);
    StartRoutine(HandOverIn());
}

Routine CarEnterExit::HandOverIn() {
    const Ref<Linker> linker = Linker::instance();
    ThePlayer().inCarTransfer = true;
    co_await Seconds(kStoopTime);

    linker->playerFpsCamera->SetPose(LookCamera().WorldPose());
    linker->carFpsCamera->SetPose(hoodCamera->WorldPose());
    ShowView(View::Gliding, linker->playerFpsCamera);
    co_await Seconds(kCutTime);

    ThePlayer().playerMovement->SetEnabled(false);
    ThePlayer().rb->SetVelocity({});
    ShowView(View::Gliding, linker->carFpsCamera);
    co_await Seconds(kGlideTime);

    ThePlayer().playerEnterExit->EnterCar();
    ThePlayer().object->SetParent(enterPos.front());
    ThePlayer().object->SetLocalPosition(kSeatOffset);
    ShowView(View::Chase);
    PlayerEnterExit::UpdateInfoForWaypoint();
    carRoot->carController->controlled = true; // No sooner, or the keys that walked here would drive off.
    VehicleSettings::Get().playerVehicle = carRoot->carController;
    ThePlayer().inCarTransfer = false;
}

Ref<Object> CarEnterExit::ChooseExit() {
    const Vec3 seat = ThePlayer().object->Position();
    std::ranges::stable_sort(exitPos, {},
                             [&](Ref<Object> exit) { return LengthSquared(exit->Position() - seat); });
    const auto roomy = std::ranges::find_if(exitPos, [this](Ref<Object> exit) { return HasRoom(exit); });
    return roomy != exitPos.end() ? *roomy : nullptr;
}

bool CarEnterExit::HasRoom(Ref<Object> exit) const {
    if (!exit) return false;
    const Vec3 middle = exit->Position() + kUp * kBodyMiddle, half = kUp * (kBodyMiddle - 2 * kBodyRadius);
    return !Physics::CheckCapsule(middle - half, middle + half, kBodyRadius,
                                  {.except = carRoot->carController->body});
}

Pose CarEnterExit::ExitPose(Ref<Object> exit) const {
    const Quat facing = Euler(0, ToEuler(exitPos.front()->Rotation()).y, 0);
    return {exit ? exit->Position() : object->Position() + kUp * heightCamera, facing};
}

void CarEnterExit::Exit(bool deleting) {
    ThePlayer().playerEnterExit->OnExitCarStart();
    Vehicle& vehicle = *carRoot->carController;
    vehicle.controlled = false;
    VehicleSettings::Get().playerVehicle = nullptr;
    if (readyCar) vehicle.engineRunning = false;
    ThePlayer().playerMovement->CrouchStatus();
    StartRoutine(HandOverOut(deleting));
}

Routine CarEnterExit::HandOverOut(bool deleting) {
    const Ref<Linker> linker = Linker::instance();
    const Ref<Object> exitPoint = ChooseExit();
    const Pose exit = ExitPose(exitPoint), eyes{exit.position + kUp * kEyeHeight, exit.rotation};
    ThePlayer().inCarTransfer = true;
    ThePlayer().object->SetParent(nullptr);
    ThePlayer().object->SetPose({exit.position + kUp * kBodyMiddle, exit.rotation});
    TurnDriverDoor(true);
    linker->playerFpsCamera->SetPose(eyes);
    linker->carFpsCamera->SetPose(hoodCamera->WorldPose());
    ShowView(View::Gliding, linker->carFpsCamera);
    co_await Seconds(kCutTime);

    ShowView(View::Gliding, linker->playerFpsCamera);
    co_await Seconds(kGlideTime);

    // Read again, while the player's own body is still out of the way of the check: a car that was left at
    // speed has gone on meanwhile, and what has come to the exit since, a car driving up or a wall that the
    // car rolled along, sends the player to the nearest exit with room.
    const Pose standing = ExitPose(HasRoom(exitPoint) ? exitPoint : ChooseExit());
    ThePlayer().playerEnterExit->ExitCar();
    // No sooner: through the glide the body is kinematic and has no collider, and would walk through the car.
    ThePlayer().playerMovement->SetEnabled(true);
    ShowView(View::OnFoot);
    PlayerEnterExit::UpdateInfoForWaypoint();
    ThePlayer().player->Teleport(standing.position + kUp * kBodyMiddle, standing.rotation);
    SetSmoothing(false);
    co_await Seconds(kSettleTime);

    TurnDriverDoor(false);
    SetSmoothing(true);
    // A drift under way ends with the drive, though the car may still be sliding.
    if (linker->driftManager) linker->driftManager->EndDrift();
    linker->carCamera->SetTarget(nullptr);
    ShowIcons(true);
    ThePlayer().playerEnterExit->isEnterCar = ThePlayer().inCarTransfer = false;
    if (!deleting) co_return;
    OnCarDelete();
    object->Destroy();
}

// The door may still be shutting from the getting in; a toggle then would be refused, and the next one open
// it.
void CarEnterExit::TurnDriverDoor(bool open) {
    if (carRoot->carConstructor && carRoot->carConstructor->driverDoor)
        carRoot->carConstructor->driverDoor->TurnWhenFree(open);
}

void CarEnterExit::ShowIcons(bool shown) {
    for (const Ref<Object>& icon : triggerIcons) icon->SetActive(shown);
}
