#include "game/workshop/tuning/tuning_car.h"

#include "content/vehicles/drivable_car.h"
#include "content/workshop/tuning_screen.h"
#include "engine/storage/save_file.h"
#include "game/workshop/cars/root_car.h"
#include "kits/vehicle/vehicle.h"
#include "support/physics_test.h"

namespace {

using enum TuningLadder;

class Tuning : public EngineTest {
protected:
    void BuildCar() {
        BuildObject("Car", {}, [&](Object& root) {
            RootCar& car = *root.Add<RootCar>();
            car.id = 4;
            vehicle = car.carController = AddVehicle(root, CarStyle::Van);
            vehicle->topSpeed = 125;
            AddTuning(car);
            tuning = car.tuningCar;
        });
        Frames(2);
    }

    Ref<Vehicle> vehicle;
    Ref<TuningCar> tuning;
};

TEST_F(Tuning, WhatWasBoughtComesBackAndAPreviewDoesNot) {
    BuildCar();
    tuning->Upgrade(Engine, 3);
    tuning->Upgrade(Engine, 1);
    tuning->Upgrade(Input, 3);
    tuning->Save(AxleSetting::Camber, {-5, 2});
    tuning->Preview(AxleSetting::Camber, {9, 9});
    tuning->Revert(AxleSetting::Camber);
    EXPECT_EQ(vehicle->wheels[Vehicle::kRearLeft]->Camber(), 2);
    SaveFile::Save("BrakeLevel4", 17);

    Restart();
    BuildCar();
    EXPECT_EQ(vehicle->topSpeed, 137);
    EXPECT_THAT(tuning->LadderOf(Engine).open, testing::ElementsAre(0, 1, 3));
    EXPECT_EQ(tuning->rotationSpeed, 2);
    EXPECT_EQ(tuning->LadderOf(Brake).level, 0);
    EXPECT_EQ(vehicle->wheels[Vehicle::kFrontLeft]->Camber(), -5);
    tuning->Setup(Engine, 0);
    EXPECT_EQ(vehicle->topSpeed, 125);
}

TEST_F(Tuning, PricesAreRoundShares) {
    BuildCar();
    tuning->SetPrice(12345);
    EXPECT_EQ(tuning->LadderOf(Engine).startPrice, 495);
    EXPECT_EQ(tuning->LadderOf(Input).startPrice, 185);
    EXPECT_EQ(tuning->suspensionPrice, 310);
    EXPECT_EQ(tuning->repairPrice, 615);
}

} // namespace
