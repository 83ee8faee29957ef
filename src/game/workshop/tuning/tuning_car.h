#pragma once

#include "game/workshop/cars/car_element.h"

class PaintableModel;
class Vehicle;
struct Material;

enum class TuningLadder { Engine, Input, Brake };
enum class AxleSetting { Camber, Suspension };

// What has been done to one car in the tuning bay and with parts from the shop.
class TuningCar final : public Component {
public:
    // All that fit each slot, of which one is on the car at a time.
    std::vector<Ref<CarElement>> hoods, frontBumpers, rearBumpers;

    // Whether the slot that the part is for is empty.
    bool CheckTuningAvailable(const CarElement& elementCheck) const {
        const auto* slot = elementCheck.rearBumper    ? &rearBumpers
                           : elementCheck.frontBumper ? &frontBumpers
                           : elementCheck.hood        ? &hoods
                                                      : nullptr;
        return !slot || std::ranges::none_of(*slot, [](Ref<CarElement> part) { return part->installed; });
    }

    static constexpr int kLevels = 4; // Stock, Tuned, Race, Pro

    struct Ladder {
        int startPrice = 0; // of level 1
        int level = 0;
        std::vector<int> open{0}; // the levels that are owned, rising

        bool Owns(int wanted) const { return std::ranges::count(open, wanted) > 0; }
    };

    std::array<float, kLevels> percentages{};        // what each level adds to the engine and to the brakes
    float rotationSpeed = 10, maxRotationAngle = 30; // how fast, and how far, steering adds to the car's turn
    int suspensionPrice = 0, repairPrice = 0;
    int fullBodyPrice = 0, bumperPrice = 0; // body paint; bumper paint and window tint

    // Where the close-up cameras look: the engine bay, and a front wheel.
    Ref<Object> enginePoint, wheelPoint;

    // Paint groups: the body, the front bumpers and the rear bumpers.
    enum PaintGroup { kBody, kFrontBumper, kRearBumper };
    std::array<std::vector<Ref<PaintableModel>>, 3> meshData;
    std::vector<std::shared_ptr<Material>> window; // the glass

    // From the price of the car.
    void SetPrice(int price);

    const Ladder& LadderOf(TuningLadder kind) const { return ladders_[static_cast<int>(kind)]; }
    // Top speed, handling rate or brake torque: as it is, and as it would be at a level.
    float Figure(TuningLadder kind) const;
    float FigureAt(TuningLadder kind, int level) const;
    // Both save at once: the first equips a level that is owned, the second one that has just been bought.
    void Setup(TuningLadder kind, int newLevel);
    void Upgrade(TuningLadder kind, int newLevel);

    // Values are of the front and of the rear axle.
    Vec2 Committed(AxleSetting setting) const { return committed_[static_cast<int>(setting)]; }
    void Preview(AxleSetting setting, Vec2 values);
    void Revert(AxleSetting setting) { Preview(setting, Committed(setting)); }
    void Save(AxleSetting setting, Vec2 values);

    // Under their names on the tuning screen.
    void SetupEngine(int newLevel) { Setup(TuningLadder::Engine, newLevel); }
    void SetupInput(int newLevel) { Setup(TuningLadder::Input, newLevel); }
    void SetupBrakes(int newLevel) { Setup(TuningLadder::Brake, newLevel); }
    void UpgradeEngine(int newLevel) { Upgrade(TuningLadder::Engine, newLevel); }
    void UpgradeInput(int newLevel) { Upgrade(TuningLadder::Input, newLevel); }
    void UpgradeBrakes(int newLevel) { Upgrade(TuningLadder::Brake, newLevel); }
    // What a level adds over stock; with `checkMinus`, over the level that is equipped. Km/h; brake torque.
    float CheckSpeed(int newLevel, bool checkMinus) const;
    float CheckBrake(int newLevel, bool checkMinus) const;
    // The handling rate of a level less the rate now, or the other way round with `checkMinus`.
    float CheckInput(int newLevel, bool checkMinus) const;

    void SetFrontCamber(float value) { PreviewAxle(AxleSetting::Camber, 0, value); }
    void SetRearCamber(float value) { PreviewAxle(AxleSetting::Camber, 1, value); }
    void SetFrontSuspension(float value) { PreviewAxle(AxleSetting::Suspension, 0, value); }
    void SetRearSuspension(float value) { PreviewAxle(AxleSetting::Suspension, 1, value); }
    void RevertCamber() { Revert(AxleSetting::Camber); }
    void RevertSuspension() { Revert(AxleSetting::Suspension); }
    void SaveCamber(float front, float rear) { Save(AxleSetting::Camber, {front, rear}); }
    void SaveSuspension(float front, float rear) { Save(AxleSetting::Suspension, {front, rear}); }
    // A wheel that has just been fitted takes the car's camber.
    void SetCamberDetailSetup();

    // Previews, until they are saved. Only what is on the car is painted.
    void UpdateBodyColor(Color color) { PaintGroupIn(kBody, color); }
    void UpdateFrontBumper(Color color) { PaintGroupIn(kFrontBumper, color); }
    void UpdateRearBumper(Color color) { PaintGroupIn(kRearBumper, color); }
    void UpdateWindow(Color color, float alphaWindow);
    void RevertWindowColor();
    void SaveWindowColor(Color color, float alphaWindow);
    Color WindowColor() const { return windowColor_; }
    void UpdateBodyMaterialParameters(float smoothness, float metallic);
    void RevertBodyParameters() { UpdateBodyMaterialParameters(currentSmoothness_, currentMetallic_); }
    void SaveBodyParameters(float smoothness, float metallic);
    Vec2 BodyParameters() const { return {currentSmoothness_, currentMetallic_}; }
    bool HasPaint(PaintGroup group) const;

    // The paint of every group: kept still while in the bay, and saved or taken back by hand there.
    void OffSave();
    void OnSave();
    void SaveColors();
    void RevertColor();

    void RepairCar();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    std::string Key(std::string_view first, std::string_view second) const;
    float Boosted(float stock, int level) const {
        return stock + std::trunc(stock * percentages[level] / 100);
    }
    void LoadLadder(TuningLadder kind);
    void LoadAxles(AxleSetting setting);
    void LoadLooks();
    void PreviewAxle(AxleSetting setting, int axle, float value);
    void PaintGroupIn(PaintGroup group, Color color);
    void ForEachPaint(const std::function<void(PaintableModel&)>& visit) const;

    Ref<Vehicle> vehicle_;
    int id_ = 0;
    std::array<Ladder, 3> ladders_;
    std::array<Vec2, 2> committed_;
    float speedStart_ = 0, torqueStart_ = 0, brakeStart_ = 0;
    float currentRotationAngle_ = 0;
    Color windowColor_;
    float currentSmoothness_ = 0, currentMetallic_ = 0;
};
