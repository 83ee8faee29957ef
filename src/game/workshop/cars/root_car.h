#pragma once

#include "engine/scene/object.h"

class CarConstructor;
class CarEnterExit;
class CarReadyContol;
class MeshRenderer;
class RigidBody;
class TuningCar;
class Vehicle;

// The hub on the root of every car that can be driven.
class RootCar final : public Component {
public:
    int id = 0;             // its row in Linker::carInfo, and the end of its save keys
    bool dealerCar = false; // bought whole; it then has no constructor and no readiness check

    Ref<CarEnterExit> carEnterExit;
    Ref<CarConstructor> carConstructor;
    Ref<TuningCar> tuningCar;
    Ref<Vehicle> carController;
    Ref<CarReadyContol> carReadyControl;
    Ref<MeshRenderer> body;

    bool IsDealerCar() const { return dealerCar; }
    bool IsReadyMoveCar() const { return isReadyMoveCar_; }
    void SetReadyCarState(bool isReady) { isReadyMoveCar_ = isReady; }

    // Takes the dents out: of the body alone on a project car, whose parts are repaired one by one.
    void RepairBody();

private:
    bool isReadyMoveCar_ = false;
};
