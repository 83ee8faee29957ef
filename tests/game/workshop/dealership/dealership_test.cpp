/*
 * Runs the dealership and the garage in the loaded day scene, and two small scene tools on bare
 * objects. Saves are written before the scene that reads them is loaded, so damaged or finished
 * progress is there from the start. The shop and the garage share the bought list, the money and
 * the spawned cars, and the first test follows one purchase through all of them.
 */
#include "game/workshop/dealership/dealership.h"

#include "engine/storage/save_file.h"
#include "framework/services/audio/audio_controller.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/game_controller.h"
#include "game/core/linker.h"
#include "game/core/utilities/editing/extension_linker.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/dealership/garage_controller.h"
#include "game/workshop/optimizing/visibility_pool.h"
#include "support/day_test.h"

namespace {

using testing::ElementsAre;
using DealershipTest = GameTest;
using GarageTest = DayTest;
using SceneToolsTest = EngineTest;

TEST_F(DealershipTest, KeepsTheBoughtListSoundAndEachCarInOnePlace) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    Play(1);
    // Car 3 is owned already and 99 names no car, so loading has to keep the one and drop the
    // other with a single line in the log.
    SaveFile::Save("BoughtCars", std::vector{3, 99});
    SaveFile::Save("Money", 20000);
    World::Load("Scene_Day");
    Play(2);
    Dealership& shop = *Linker::instance()->dealership;
    GarageController& garage = *Linker::instance()->garageController;
    EXPECT_EQ(TakeLogged("names car 99"), 1);

    for (const int index : {1, 3}) {
        shop.OpenShop();
        Play(0.5);
        EXPECT_FALSE(InterestPointCounter::Instance()->GetCounter(InteresPointsEnum::DealerShip)->IsPaused);
        const Quat before = shop.currentCar->Rotation();
        // One finger drags 200 pixels to the right, with frames between the stages so that each is
        // handled on its own, and the car on show must turn with it.
        for (const auto [stage, x] :
             {std::pair{Touch::Stage::Began, 700}, {Touch::Stage::Moved, 900}, {Touch::Stage::Ended, 900}}) {
            Input::Queue(Touch{0, stage, {x, 400}});
            Frames(3);
        }
        EXPECT_GT(Angle(before, shop.currentCar->Rotation()), 10);
        shop.SelectCarUi(index);
        shop.BuyCar();
        shop.BuyCar();
        // Only car 1 is a real purchase. Stopping the sound also tells whether it was playing, and
        // keeps it from being counted again when car 3 is tried.
        EXPECT_EQ(ZEB::AudioController::StopSound("purchase"), index == 1);
        shop.SpawnCarInParking();
        Play(2);
    }
    const Object& player = *Linker::instance()->playerRoot->object;
    EXPECT_THAT(player.Forward(), IsNear(glm::normalize(Flat(shop.teleportPos->Forward())), 0.01f))
        << "faces as the exit";
    // Deleting takes the car off the yard but not out of the player's ownership: the saved list
    // still holds 1 afterwards, while only car 3 remains spawned.
    garage.DeleteCar(shop.cars.data[1].id);
    EXPECT_THAT(SaveFile::Load("BoughtCars", std::vector<int>()), ElementsAre(1, 3));
    // 20000 less a single price of 9000: neither the second call to BuyCar nor the car already
    // owned costs anything.
    EXPECT_EQ(Linker::instance()->gameController->money, 11000);
    EXPECT_THAT(garage.carSpawnedId, ElementsAre(shop.cars.data[3].id));
    EXPECT_FALSE(World::FindNamed("DealerVan"));

    garage.OpenGarage();
    // Of the two owned cars one is out already: the button works for the one put away, and not for
    // the other.
    EXPECT_TRUE(garage.spawnBtn->Interactable());
    garage.BeforeCar();
    EXPECT_FALSE(garage.spawnBtn->Interactable());
    garage.ExitShop();
    Play(0.5);
    EXPECT_FALSE(garage.CastCar());
}

TEST_F(GarageTest, StaysShutWhileSomethingStandsOnItsSpot) {
    EnterDay();
    GarageController& garage = *Links().garageController;
    Object& part =
        *Links().gameController->firstCar->carConstructor->constructorData.front().detailCar->object;
    const Vec3 home = part.Position();
    // One loose part of the first car, a unit above the spawn spot, is enough to block the garage.
    part.SetPosition(garage.spawnPos->Position() + kUp);
    Play(0.5);
    StandAt(Named("GarageZone"));
    EXPECT_EQ(WidgetNamed("Error").text, "Clear Garage");
    EXPECT_FALSE(WidgetNamed("NoCars").object);

    // The player has to leave the zone and come back for the garage to look again; with the spot
    // clear it gets as far as saying that no cars are owned.
    StandAt(Named("YardCentre"));
    part.SetPosition(home);
    Play(2);
    StandAt(Named("GarageZone"));
    Play(0.5);
    EXPECT_TRUE(WidgetNamed("NoCars").object);
}

// A screen hides the tutorial's marker while it is open, and gives it back only if it was there.
TEST_F(GarageTest, AClosedScreenLeavesTheMarkerOfAFinishedTutorialHidden) {
    for (const char* step : {"TutorialFirstStep", "TutorialSecondStep", "TutorialThirdStep"})
        SaveFile::Save(step, true);
    SaveFile::Save("CarReady0", true);
    EnterDay();
    ASSERT_FALSE(Links().pointTutorial->ActiveSelf());
    Links().dealership->OpenShop();
    Play(0.5);
    Links().dealership->ExitShop();
    Play(1.5);
    EXPECT_FALSE(Links().pointTutorial->ActiveSelf());
}

TEST_F(SceneToolsTest, APoolHidesItsMembersAndALinkerCopiesPlaces) {
    using namespace ::Game::Scripts::Optimizing;
    const Ref<Object> root = Object::Create("Root");
    const auto member = root->Add<VisibilityPoolObject>();
    member->_visualParts = {root->Add<MeshRenderer>()};
    const auto pool = root->Add<VisibilityPool>();
    pool->AddObject(member);
    pool->Hide();
    // Removed while hidden, the member is out of reach of the later Show, so its renderer stays
    // off.
    pool->RemoveObject(member);
    pool->Show();
    EXPECT_FALSE(root->Get<MeshRenderer>()->Enabled());

    const auto linker = root->Add<ExtensionLinker>();
    linker->firstElements = {root->AddChild("First")};
    linker->secondElements = {root->AddChild("Second", kUp)};
    linker->SetupElements();
    // Elements are paired by index, and the first takes the place of the second: from the origin
    // up to kUp.
    EXPECT_EQ(root->Require("First")->LocalPosition(), kUp);
}

} // namespace
