#pragma once

#include "engine/ui/label.h"

class CarPartsConveer;
class ParticleEmitter;

// A line's stock of crates, which starts empty in every run.
class StorageConveyor final : public Component {
public:
    int metalPart = 0, microchipsPart = 0;
    int maxMetal = 0, maxMicrochips = 0;
    // The crates on show, as many as can ever fit.
    std::vector<Ref<Object>> metal, microchips;
    Ref<Object> pointSet; // where the loader bot delivers
    Ref<Label> materialText;
    Ref<ParticleEmitter> spendContainerEffect;

    // A crate for which there is no room is ignored.
    void AddComponents(const CarPartsConveer& carPart);
    void AddComponentsBot(std::string_view nameDetail);
    // One of each kind.
    void RemoveParts();
    void UpgradeMaxStorage();

    int ReturnNeedMetal() const { return maxMetal - metalPart; }
    int ReturnNeedMicrochips() const { return maxMicrochips - microchipsPart; }
    bool CheckNeededMaterial() const { return ReturnNeedMetal() > 0 || ReturnNeedMicrochips() > 0; }
    void UpdateText();

private:
    void OnStart() override;
    bool Store(std::string_view nameDetail);
    void TellLine();
};
