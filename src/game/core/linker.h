#pragma once

#include "engine/scene/instance.h"
#include "engine/scene/object.h"

class AdsCustomManager;
class AppMetricaEvents;
class AudioSource;
class CameraTuning;
class CarConstructor;
class CarEnterExit;
class CarStuckDetector;
class ChaseCamera;
class Dealership;
class DriftManager;
class GameController;
class GarageController;
class HintsController;
class InventoryController;
class Minimap;
class MinigamesManager;
class PaintFill;
class PlayerRoot;
class RootCar;
class ShopManager;
class ShopPartsCar;
class TaxiWork;
class TuningManager;
class Tutorial;
class UiManager;
class Vehicle;

namespace Trekline {
class CameraControl;
class SmoothLook;
} // namespace Trekline

// How the components of a scene find each other. It owns nothing, and whatever a scene lacks stays empty.
class Linker final : public Component {
public:
    // One drivable car.
    struct CarRoot {
        Ref<CarConstructor> carConstructor;
        Ref<Vehicle> carController;
        Ref<CarEnterExit> carEnterExit;
    };

    static Ref<Linker>& instance() { return InstanceOf<Linker>(); }

    // Found in the scene
    Ref<PlayerRoot> playerRoot;
    Ref<TuningManager> tuningManager;
    Ref<GameController> gameController;
    Ref<UiManager> uiManager;
    Ref<HintsController> hintController;
    Ref<AdsCustomManager> adsManager;
    Ref<TaxiWork> taxiWork; // set by the scene's builder, which makes it after this
    Ref<Minimap> minimap;
    Ref<ShopManager> shopManager;
    Ref<AppMetricaEvents> appMetricaEvents;
    Ref<Tutorial> tutorial;

    // Set by the scene's builder
    std::vector<CarRoot> carInfo; // by the cars' ids
    Ref<CarStuckDetector> stuckDetector;
    Ref<ChaseCamera> carCamera;
    Ref<Trekline::SmoothLook> characterCamera;
    Ref<Trekline::CameraControl> cameraControlCharacter;
    Ref<Dealership> dealership;
    Ref<Object> pointTutorial;
    Ref<CameraTuning> cameraTuning; // the look pad's control of the tuning bay's circling view
    Ref<PaintFill> paintFill;
    Ref<GarageController> garageController;
    Ref<DriftManager> driftManager;
    Ref<ShopPartsCar> shopPartsCar;
    Ref<InventoryController> inventoryController;
    Ref<MinigamesManager> minigamesManager;
    Ref<AudioSource> audioSource;
    Ref<Object> simpleCamera, playerFpsCamera, carFpsCamera;
    Ref<Object> trafficComponent;
    bool menu = false;

    // The car that the player last looked at, tapped or entered.
    Ref<RootCar> currentCar;

    CarRoot& GetCarInfo(int key) { return carInfo.at(key); }

    // Ahead of the game's other components, so that they can use it from their first step.
    int ExecutionOrder() const override { return -1; }

private:
    void OnInit() override;
};
