#pragma once

#include "engine/ui/label.h"

class CarElement;
class ParticleEmitter;
class RootCar;

namespace Game {

// The count of fitted parts that floats over an unfinished car, its forward pointing at the camera.
class CarCanvasDetail final : public Component {
public:
    Ref<Label> detailText;

    // Hides the text when the two are equal.
    void UpdateText(int currentDetal, int maxDetal);
    void ShowText() { detailText->object->SetActive(true); }

private:
    void OnInit() override { detailText->SetText(""); }
    void OnAfterFrame() override;
};

} // namespace Game

// Decides whether a project car is complete, and saves that it has been.
class CarReadyContol final : public Component {
public:
    std::vector<Ref<CarElement>> elementRun;  // what it needs
    std::vector<Ref<CarElement>> buyedDetals; // what may stand in for those
    Ref<Game::CarCanvasDetail> carCanvasDetail;
    Ref<ParticleEmitter> complitedParticle;
    Event<> OnCarBecomeReady; // at every check that finds it complete

    bool IsCarReady() const { return carReady_; }
    void CheckCar();
    // Saves it as complete, which takes its own parts.
    void CheckAllCar();
    void CarReady();

private:
    void OnInit() override;
    void OnStart() override;
    std::string SaveKey() const;

    Ref<RootCar> rootCar_;
    bool carReady_ = false;
};
