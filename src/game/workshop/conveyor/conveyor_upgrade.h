#pragma once

#include "engine/scene/object.h"

// The five tracks along which a line is upgraded for money, and the panel that sells them.
class ConveyorUpgrade final : public Component {
public:
    int id = 0;            // the line's, at the end of all its save keys
    int precentPrice = 30; // by which each purchase raises the next price on its track
    int levelCar = 0, levelBot = 0, levelParking = 0, levelStorage = 0, levelIncome = 0;
    float priceCar = 0, priceBot = 0, priceParking = 0, priceStorage = 0,
          priceIncome = 0; // of the next level
    Event<> OnBotUpgate;

    void InitLevels();
    // Takes the HUD's panel over for this line.
    void InitBtn();
    void UpdateBtnInfo();

    // These do nothing at the highest level, or without the money.
    void UpgradeCar();
    void UpgradeBot();
    void UpgradeParking();
    void UpgradeStorage();
    void UpgradeIncome();

private:
    struct Track;

    void OnStart() override { InitLevels(); }
    bool Pay(const Track& track);
    void Raise(const Track& track);
    void StepPrice(const Track& track);
    std::string KeyOf(const Track& track) const;

    static const Track kCar, kBot, kParking, kStorage, kIncome;
    static const std::array<const Track*, 5> kTracks;
};
