#pragma once

#include "engine/audio/audio_clip.h"
#include "game/workshop/conveyor/conveer_data.h"

class BotController;
class CarConveerConstructor;
class ConveyorUpgrade;
class ParkingController;
class StorageConveyor;
class Timer;

// The stages of a line, in their order.
namespace Stage {
inline constexpr std::string_view kEngine = "Engine", kTrans = "Trans", kBody = "Body", kWheel = "Wheel";
}

// One conveyor line, which runs along the world's z: it turns two crates into a car, stage by stage, parks
// that and sells it. Its stock, parking, upgrades and sound source are on its object.
class ConveyorController final : public Component {
public:
    struct MovePoints {
        Ref<Object> point; // where the car goes when this stage is done
        std::string currentPart;
        Ref<BotController> botController;
        bool botOn = false;
    };

    std::array<MovePoints, 4> pointsMove;
    ConveerData conveerData;
    Ref<Object> spawnPoint, downCar; // the first stage, and the bare chassis
    Ref<Object> weldingTrigger, noMaterialError, parkingError;
    Ref<Timer> timer;
    AudioClipPtr moveConveyorSound;
    bool invertParking = false;

    Ref<CarConveerConstructor> carConstructor; // of what is on the line now, or was last
    bool busy = false;                         // from the start of a car until it is parked

    Ref<ConveyorUpgrade> ConveyorUpd() const { return upgrade_; }
    Ref<Object> CurrentCar() const { return currentCar_; }
    // While a car moves, these name the stage that it is going to.
    int CurrentIndexMove() const { return currentIndexMove_; }
    int IndexConveyor() const { return CurrentIndexMove(); }
    const std::string& CurrentStage() const { return pointsMove[currentIndexMove_].currentPart; }
    // Whether the car on the line is at that stage, with no bot to work it.
    bool AwaitsPlayer(std::string_view stage) const;

    // Starts a car if the line is idle, has a crate of each kind, and has somewhere to park.
    void CheckSpawnable();
    void AddCar();
    // The current stage is done.
    void NextPoint();
    void SpawnCar();
    void EndMoveTween();
    void TeleportCarParking();
    void HideWeldingTrigger() { weldingTrigger->SetActive(false); }
    void GenerateError();

    void CheckBotWork();
    void EndWorkBot();
    // Switches the next bot on; call it before the level is raised.
    void UpgradeBot();
    void BotsInitStarts();

    // Makes a car of the catalogue under the line.
    Ref<CarConveerConstructor> MakeCar(int carIndex, const Pose& pose);
    // Stands it in a slot, for sale.
    void Park(CarConveerConstructor& car, int slot, Vec3 position);
    int GetPrecentUpgrade() const;
    int PriceOf(const CarConveerConstructor& car) const;
    // A car is paid for once.
    void SaleCar(CarConveerConstructor& car) { Sell(car, 1, "sale_car_conveyor"); }
    void SaleCarAd(CarConveerConstructor& car) { Sell(car, 2, "sale_car_conveyor_ad"); }

private:
    void OnInit() override;
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void OnStart() override { CheckSpawnable(); }

    void Listen(bool on);
    bool WaitsForSlot() const;
    void MoveTimerTo(const Object& place);
    void SwitchBotOn(int stage);
    void Sell(CarConveerConstructor& car, int factor, std::string_view source);

    Ref<StorageConveyor> storage_;
    Ref<ParkingController> parking_;
    Ref<ConveyorUpgrade> upgrade_;
    Ref<Object> currentCar_;
    Vec3 startPosDownCar_;
    int currentIndexMove_ = 0;
};
