#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/object.h"

class ConveyorController;
class ProtoCarConveer;

// The parts of what stands on a line, the bare chassis or a car; and, once that car is parked, its sale.
class CarConveerConstructor final : public Component {
public:
    struct PartsInfo {
        std::string nameDetail; // the stage that fills the row
        Ref<ProtoCarConveer> detail;
        bool setup = false;
    };

    std::vector<PartsInfo> parts;
    MaterialPtr testMaterial; // the ghosts'
    bool wheel = false;       // Its rows are wheels, of which the player fits whichever they aim at.
    bool allSetup = false;    // A bot fits all rows at once.
    Ref<ProtoCarConveer> currentPart;
    Ref<ConveyorController> conveyorController;

    Ref<Object> saleTrigger, salePoint; // the player's zone, and where the seller bot stands
    bool readySell = false;
    int carIndex = 0; // in the line's catalogue
    int parkingIndex = 0;

    bool IsCarReady() const { return isCarReady_; }
    bool IsCarInParking() const { return isCarInParking_; }

    // The ghosts for a carried part.
    void ShowDetail(std::string_view nameDetail);
    void OffDetail(std::string_view nameDetail);
    // The player has fitted it.
    void SetupCurrentDetail();
    // A bot has finished that stage.
    void OnDetail(int index);
    void OnAllElements();
    void ResetConstructor();

    void ReadySell(int index);
    void SetParkingState() { isCarInParking_ = true; }
    void SaleCar();
    void SaleCarAd();

private:
    void OnInit() override;
    static void Fit(PartsInfo& row);

    bool isCarReady_ = false, isCarInParking_ = false;
};
