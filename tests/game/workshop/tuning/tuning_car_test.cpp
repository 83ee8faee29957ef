/*
 * Builds a car on its own, without the day scene, and checks that TuningCar keeps what was paid
 * for and drops what was just tried. Upgrade and the Save calls commit, while Preview and the Set
 * and Update calls only show a value until it is saved or reverted. Restart and a second build
 * stand for a new start of the game, where the new car has just the save file to go by. The save
 * keys end in the car's id, as in BrakeLevel4.
 */
#include "game/workshop/tuning/tuning_car.h"

#include "content/models/cars/car_model.h"
#include "content/vehicles/drivable_car.h"
#include "content/workshop/tuning_screen.h"
#include "engine/storage/save_file.h"
#include "game/workshop/cars/root_car.h"
#include "kits/paint/paintable_model.h"
#include "kits/vehicle/vehicle.h"
#include "support/physics_test.h"

namespace {

using enum TuningLadder;

constexpr Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1};

class Tuning : public EngineTest {
protected:
    void BuildCar() {
        BuildObject("Car", {}, [&](Object& root) {
            RootCar& car = *root.Add<RootCar>();
            car.id = 4;
            vehicle = car.carController = AddVehicle(root, CarStyle::Van);
            // Set before AddTuning, so that 125 is the car's own speed, the one it has at level 0.
            vehicle->topSpeed = 125;
            AddTuning(car);
            tuning = car.tuningCar;
        });
        Frames(2);
    }

    // A hatchback, whose bumpers are painted, with its body and a front bumper as a project car has them.
    void BuildPaintedCar() {
        BuildObject("Car", {}, [&](Object& root) {
            RootCar& car = *root.Add<RootCar>();
            car.id = 5;
            const DrivableCar built = BuildDrivableCar(root, CarStyle::Hatchback, kBlue);
            car.carController = vehicle = built.vehicle;
            AddTuning(car);
            tuning = car.tuningCar;
            // Body and bumper go into separate paint groups, so each can be coloured and read back
            // alone.
            AddCarPaint(car, built.body, built.look, TuningCar::kBody);
            const Ref<MeshRenderer> bumper =
                root.AddChild("FrontBumper")
                    ->Add<MeshRenderer>(built.look.Dress(
                        CarModel::Of(CarStyle::Hatchback).Piece(CarPart::FrontBumper).model));
            AddCarPaint(car, bumper, built.look, TuningCar::kFrontBumper);
        });
        Frames(2);
    }

    // Reads the texture itself, so it shows what is really on the mesh. The first texel is enough
    // where a whole part has one colour.
    Pixel Texel(TuningCar::PaintGroup group, std::size_t texel = 0) const {
        return tuning->meshData[group].front()->Material()->texture->Read().Pixels()[texel];
    }
    // Where the bay's colour went, and a texel of it that a spray can has reached.
    std::size_t Sprayed() const {
        PaintableModel& body = *tuning->meshData[TuningCar::kBody].front();
        // The top centre of the body's box is sprayed yellow. The index of the first yellow texel
        // comes back, or the number of texels if the spray reached none, which the caller must
        // rule out.
        const Vec3 spot = body.WorldBounds().Center() + Vec3(0, body.WorldBounds().Size().y / 2, 0);
        tuning->meshData[TuningCar::kBody].front()->PaintSphere(spot, 0.6f, kYellow);
        const std::span<const Pixel> pixels = body.Material()->texture->Read().Pixels();
        return std::ranges::find(pixels, ToPixel(kYellow)) - pixels.begin();
    }

    Ref<Vehicle> vehicle;
    Ref<TuningCar> tuning;
};

TEST_F(Tuning, WhatWasBoughtComesBackAndAPreviewDoesNot) {
    BuildCar();
    // Level 1 is bought after 3, so 1 is equipped while 3 stays open: the next start must give
    // 137, the speed of level 1, with 0, 1 and 3 open.
    tuning->Upgrade(Engine, 3);
    tuning->Upgrade(Engine, 1);
    tuning->Upgrade(Input, 3);
    tuning->Save(AxleSetting::Camber, {-5, 2});
    tuning->Preview(AxleSetting::Camber, {9, 9});
    tuning->Revert(AxleSetting::Camber);
    EXPECT_EQ(vehicle->wheels[Vehicle::kRearLeft]->Camber(), 2);
    // There is no such level, so the next start must fall back to 0.
    SaveFile::Save("BrakeLevel4", 17);

    Restart();
    BuildCar();
    EXPECT_EQ(vehicle->topSpeed, 137);
    EXPECT_THAT(tuning->LadderOf(Engine).open, testing::ElementsAre(0, 1, 3));
    EXPECT_EQ(tuning->rotationSpeed, 2);
    EXPECT_EQ(tuning->LadderOf(Brake).level, 0);
    EXPECT_EQ(vehicle->wheels[Vehicle::kFrontLeft]->Camber(), -5);
    // Back at level 0 the speed must be 125 again, with nothing left of the 12 that level 1 added.
    tuning->Setup(Engine, 0);
    EXPECT_EQ(vehicle->topSpeed, 125);
}

TEST_F(Tuning, SuspensionIsKeptAsCamberIsAndAPreviewOfOneAxleIsUndone) {
    BuildCar();
    const float camber = vehicle->wheels[Vehicle::kRearLeft]->Camber();
    tuning->SaveSuspension(0.12f, 0.2f);
    // The previews touch one axle each, the front suspension and the rear camber, and the reverts
    // must bring back the committed pairs.
    tuning->SetFrontSuspension(0.3f);
    tuning->SetRearCamber(camber + 7);
    EXPECT_EQ(vehicle->wheels[Vehicle::kFrontRight]->SuspensionDistance(), 0.3f);
    tuning->RevertSuspension();
    tuning->RevertCamber();
    for (const int wheel : {Vehicle::kRearLeft, Vehicle::kRearRight}) {
        EXPECT_EQ(vehicle->wheels[wheel]->Camber(), camber) << wheel;
        EXPECT_EQ(vehicle->wheels[wheel]->SuspensionDistance(), 0.2f) << wheel;
    }
    EXPECT_EQ(SaveFile::Load("FrontSuspension4", 0.f), 0.12f);

    Restart();
    BuildCar();
    EXPECT_EQ(vehicle->wheels[Vehicle::kFrontLeft]->SuspensionDistance(), 0.12f);
    EXPECT_EQ(vehicle->wheels[Vehicle::kRearRight]->SuspensionDistance(), 0.2f);
    EXPECT_EQ(tuning->Committed(AxleSetting::Suspension), Vec2(0.12f, 0.2f));
}

// The rear value of camber or suspension stands for the pair: a front value alone is not loaded.
TEST_F(Tuning, TheRearValueOfAPairDecidesWhetherThePairIsLoaded) {
    BuildCar();
    const Vec2 own[] = {tuning->Committed(AxleSetting::Camber), tuning->Committed(AxleSetting::Suspension)};
    struct Case {
        AxleSetting setting;
        const char* name;
        Vec2 saved;
        bool front, rear;
        Vec2 loaded;
    };
    // For a saved front of -6 and rear of 4, front alone loads nothing, rear alone gives the car's
    // own front and 4, and both give (-6, 4).
    const Case cases[] = {
        {AxleSetting::Camber, "Camber", {-6, 4}, true, false, own[0]},
        {AxleSetting::Camber, "Camber", {-6, 4}, false, true, {own[0].x, 4}},
        {AxleSetting::Camber, "Camber", {-6, 4}, true, true, {-6, 4}},
        {AxleSetting::Suspension, "Suspension", {0.3f, 0.12f}, true, false, own[1]},
        {AxleSetting::Suspension, "Suspension", {0.3f, 0.12f}, false, true, {own[1].x, 0.12f}},
    };
    for (const Case& each : cases) {
        const std::string front = fmt::format("Front{}4", each.name),
                          rear = fmt::format("Rear{}4", each.name);
        // Both keys go first, or a value saved by the case before would count as this one's.
        for (const std::string& key : {front, rear}) SaveFile::Delete(key);
        if (each.front) SaveFile::Save(front, each.saved.x);
        if (each.rear) SaveFile::Save(rear, each.saved.y);
        Restart();
        BuildCar();
        const std::string saved =
            fmt::format("{} saved: front {}, rear {}", each.name, each.front, each.rear);
        EXPECT_EQ(tuning->Committed(each.setting), each.loaded) << saved;
        const Ref<VehicleWheel> wheel = vehicle->wheels[Vehicle::kFrontLeft];
        EXPECT_EQ(each.setting == AxleSetting::Camber ? wheel->Camber() : wheel->SuspensionDistance(),
                  each.loaded.x)
            << saved;
    }
}

TEST_F(Tuning, PricesAreRoundShares) {
    BuildCar();
    // The results fit shares of 4, 1.5, 2.5 and 5 percent taken to the nearest multiple of five:
    // 493.8 becomes 495, 185.175 becomes 185, 308.625 becomes 310 and 617.25 becomes 615.
    tuning->SetPrice(12345);
    EXPECT_EQ(tuning->LadderOf(Engine).startPrice, 495);
    EXPECT_EQ(tuning->LadderOf(Input).startPrice, 185);
    EXPECT_EQ(tuning->suspensionPrice, 310);
    EXPECT_EQ(tuning->repairPrice, 615);
}

TEST_F(Tuning, PaidBumperPaintIsKeptAndAPreviewIsUndone) {
    BuildPaintedCar();
    // OffSave and OnSave stand around a visit to the bay. The first revert has no saved colour to
    // go back to and must give the blue the car was built in; the second, after SaveColors, must
    // give green, though yellow was shown last.
    tuning->OffSave();
    tuning->UpdateFrontBumper(kRed);
    tuning->RevertColor();
    EXPECT_EQ(Texel(TuningCar::kFrontBumper), ToPixel(kBlue)) << "a bumper that was never painted";

    tuning->UpdateFrontBumper(kGreen);
    tuning->UpdateBodyColor(kRed);
    tuning->SaveColors();
    tuning->UpdateFrontBumper(kYellow);
    tuning->RevertColor();
    tuning->OnSave();
    Play(2);

    Restart();
    BuildPaintedCar();
    EXPECT_EQ(Texel(TuningCar::kFrontBumper), ToPixel(kGreen));
    EXPECT_EQ(Texel(TuningCar::kBody), ToPixel(kRed));
}

TEST_F(Tuning, SprayPaintNotYetSavedOutlastsAVisitToTheBay) {
    BuildPaintedCar();
    const std::size_t spot = Sprayed();
    // Had the spray missed, the index would lie past the end of the 256 by 256 texture, and Texel
    // would read outside it.
    ASSERT_LT(spot, std::size_t(256 * 256));
    tuning->OffSave();
    // Red covers the sprayed texel too, so the revert has to restore the picture as it was; one
    // remembered colour for the body would not bring the yellow back.
    tuning->UpdateBodyColor(kRed);
    tuning->RevertColor();
    tuning->OnSave();
    EXPECT_EQ(Texel(TuningCar::kBody, spot), ToPixel(kYellow));

    Play(2);
    Restart();
    BuildPaintedCar();
    EXPECT_EQ(Texel(TuningCar::kBody, spot), ToPixel(kYellow));
}

TEST_F(Tuning, GlossAndTintComeBackAndTheirPreviewsDoNot) {
    BuildPaintedCar();
    tuning->SaveWindowColor(kGreen, 0.7f);
    tuning->SaveBodyParameters(0.3f, 0.9f);
    tuning->UpdateWindow(kRed, 0.2f);
    tuning->UpdateBodyMaterialParameters(1, 0);
    tuning->RevertWindowColor();
    tuning->RevertBodyParameters();
    EXPECT_EQ(tuning->window.front()->color, kGreen.WithAlpha(0.7f));

    Restart();
    BuildPaintedCar();
    EXPECT_EQ(tuning->window.front()->color, kGreen.WithAlpha(0.7f));
    EXPECT_EQ(tuning->meshData[TuningCar::kBody].front()->Material()->metallic, 0.9f);
    EXPECT_EQ(tuning->BodyParameters(), Vec2(0.3f, 0.9f));
}

TEST_F(Tuning, ASavedLevelOutOfRangeIsLeftOutAndTheRestIsUsed) {
    // Saved before the build, as the car loads its levels while it starts. Level 9 is refused and
    // the engine stays at level 0, hence 125; of the open levels only 7 is dropped. The valid
    // brake level 2 is used all the same.
    SaveFile::Save("EngineLevel4", 9);
    SaveFile::Save("EngineOpen4", std::vector{0, 1, 7});
    SaveFile::Save("BrakeLevel4", 2);
    SaveFile::Save("BrakeOpen4", std::vector{0, 2});
    BuildCar();
    EXPECT_EQ(TakeLogged("EngineLevel4 is 9"), 1);
    EXPECT_EQ(TakeLogged("EngineOpen4"), 1);
    EXPECT_THAT(tuning->LadderOf(Engine).open, testing::ElementsAre(0, 1));
    EXPECT_EQ(vehicle->topSpeed, 125);
    const float braked = vehicle->brakeTorque;
    EXPECT_EQ(braked, tuning->FigureAt(Brake, 2));

    Restart();
    BuildCar();
    TakeLogged("EngineLevel4");
    EXPECT_EQ(vehicle->brakeTorque, braked) << "the bonus once, not once for each start";
}

} // namespace
