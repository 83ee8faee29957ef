#pragma once

#include "engine/scene/object.h"

class ConveyorController;

// An engine, gearbox or wheel for a line, or a crate for its stock. A source, which must be an instance of a
// template, stays where it is and hands out further instances.
class CarPartsConveer final : public Component {
public:
    static constexpr std::string_view kMetal = "Metal", kMicrochips = "Microchips";

    std::string nameDetail; // the stage that takes it; for a crate, what is in it
    bool storage = false;   // a crate
    bool createClone = false, clone = false;
    bool useScale = false;
    Vec3 scaleSpawn{1};
    Vec3 attachOffset, attachRot; // in the hand

    bool isMotorr() const;
    bool isTrans() const;
    bool isWheel() const;
    bool IsMetal() const { return nameDetail == kMetal; }
    std::string AnalyticsName() const;

    void TakeElement();
    void MoveToPlayerHand();
    void DropElement(Vec3 force, Vec3 startDropPos);
    // It has been fitted or unloaded.
    void DestroyNow();

private:
    void OnStart() override;
    Routine TakeDelay();
    Routine Vanish();

    Ref<ConveyorController> conveyorController_;
    RoutineHandle handOver_;
};
