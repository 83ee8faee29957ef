// The part of TuningManager that points the bay's camera.
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_car.h"
#include "game/workshop/tuning/tuning_manager.h"

void TuningManager::OffsetCamera() {
    tuningCamera->besidePanel = true;
    ChangePosCamera();
}

void TuningManager::ChangePosCamera() {
    tuningCamera->closeUp = moveCamera_;
    tuningCamera->ReturnValue();
}

void TuningManager::ReturnCamera() {
    moveCamera_ = nullptr;
    ReturnMainCamera();
}

void TuningManager::ReturnMainCamera() { tuningCamera->ReturnCamera(); }

void TuningManager::OpenPerformanceCamera() {
    tuningCamera->besidePanel = true;
    tuningCamera->closeUp = moveCamera_ ? moveCamera_ : currentCar->enginePoint;
}

void TuningManager::ClosePerformanceCamera() { ReturnCamera(); }

void TuningManager::PointWheel() { moveCamera_ = currentCar->wheelPoint; }
void TuningManager::PointEngine() { moveCamera_ = currentCar->enginePoint; }
