/*
 * Gives cars their seats, exits and camera points, and gives the scene the cameras, buttons and
 * parking slots that go with them. AddCarSeats works on the whole scene and fills the shared
 * Linker, the UI's buttons and the game's parking points. AddRootCar works on a single vehicle and
 * takes its positions from the CarModel of the style, so it can also be called later, when a car
 * is spawned.
 */
#include "content/workshop/car_seats.h"

#include "content/vehicles/drivable_car.h"
#include "content/workshop/camera_groups.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "content/workshop/tuning_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/controller/player.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/driving_hints.h"
#include "game/player/driving/slot_triggers.h"
#include "game/workshop/cars/root_car.h"
#include "kits/cameras/camera_brain.h"
#include "kits/vehicle/chase_camera.h"

namespace {

constexpr int kTeleportSlots = 8;
constexpr float kGlideTime = 0.65f; // s, from the eyes to the seat and back

Ref<Object> Hidden(std::string name) {
    const Ref<Object> object = Object::Create(std::move(name));
    object->SetActive(false);
    return object;
}

// Needs a player whose camera and look controls are already set, since their references and field
// of view are copied here.
void AddCameras(Linker& linker, const Trekline::Player& player) {
    linker.characterCamera = player.smoothLook;
    linker.cameraControlCharacter = player.cameraControl;
    const float fieldOfView = player.playerCamera->fieldOfView;
    linker.carCamera = AddChaseCamera(*Hidden("ChaseCamera"));
    linker.playerFpsCamera = Hidden("StandingViewpoint");
    linker.carFpsCamera = Hidden("SeatedViewpoint");
    // The two viewpoints and the brain below must share a group, as the brain is what blends
    // between the viewpoints of its own group.
    for (const Ref<Object>& viewpoint : {linker.playerFpsCamera, linker.carFpsCamera})
        viewpoint->Add<VirtualCamera>()->group = kHandOverCameras;
    linker.simpleCamera = Hidden("HandOverCamera");
    linker.simpleCamera->tag = Camera::kMainTag;
    // Taken from the player's camera, so that the picture does not change its zoom when the glide
    // starts.
    linker.simpleCamera->Add<Camera>()->fieldOfView = fieldOfView;
    linker.simpleCamera->Add<AudioListener>();
    const Ref<CameraBrain> brain = linker.simpleCamera->Add<CameraBrain>();
    brain->group = kHandOverCameras;
    brain->defaultBlend = kGlideTime;
}

void AddButtons(const DayScene& scene) {
    UiManager& ui = *scene.ui;
    ui.enterExitBtn->clicked += {scene.game, &GameController::EnterCar};
    ui.deleteCarBtn->clicked += {scene.game, &GameController::DeleteCar};
    ui.carTeleportBtn->clicked += {scene.game, &GameController::ClickTeleportButton};
    ui.enterExitBtn->object->Add<Game::CarEnterTutorial>()->hinter =
        AddPointingHand(ui.enterExitBtn->object, "EnterHint");
    scene.linker->stuckDetector = Object::Create("StuckDetector")->Add<CarStuckDetector>();
    scene.linker->stuckDetector->tpHint =
        AddPointingHand(ui.carTeleportBtn->object, "TeleportHint").Inactive();
}

} // namespace

Ref<RootCar> AddRootCar(Vehicle& vehicle, CarStyle style, int id) {
    const CarModel& model = CarModel::Of(style);
    Object& root = *vehicle.object;
    root.tag = Tag::kCar;
    const Ref<RootCar> car = root.Add<RootCar>();
    car->id = id;
    car->carController = vehicle;
    AddTuning(*car);

    CarEnterExit& doors = *(car->carEnterExit = root.Add<CarEnterExit>());
    // The driver comes first and the passenger second. The driver's place is 1 m above the seat
    // point, the passenger's is the seat point itself.
    doors.enterPos = {root.AddChild("DriverPlace", model.DriverSeat() + kUp),
                      root.AddChild("PassengerPlace", model.PassengerSeat())};
    doors.exitPos = {root.AddChild("LeftExit", model.ExitPoint(true)),
                     root.AddChild("RightExit", model.ExitPoint(false))};
    doors.hoodCamera = root.AddChild("DriverEye", model.DriverEye());
    doors.heightCamera = ChaseHeight(style);
    return car;
}

void AddCarSeats(const DayScene& scene) {
    AddCameras(*scene.linker, *scene.player->Get<Trekline::Player>());
    AddButtons(scene);
    for (int i = 0; i < kTeleportSlots; ++i) {
        // The town must hold TeleportSlot0 to TeleportSlot7. The box is 1.5 m high with its middle
        // 1 m up, so it spans 0.25 to 1.75 m above the slot.
        const Ref<Object> slot =
            AddTriggerBox(scene.town->Require(fmt::format("TeleportSlot{}", i)), "Room", {3, 1.5f, 5}, kUp);
        scene.game->parkingPoints.push_back(slot->Add<Game::TeleportMainCar>());
    }
}
