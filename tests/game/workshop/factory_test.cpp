#include "ads/placement/jep_ads.h"
#include "engine/storage/prefs.h"
#include "game/core/pay/pay_trigger.h"
#include "game/core/utilities/timer.h"
#include "game/workshop/bots/bot_controller.h"
#include "game/workshop/bots/walking_bots.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/conveyor_upgrade.h"
#include "game/workshop/conveyor/parking_controller.h"
#include "game/workshop/conveyor/proto_car_conveer.h"
#include "game/workshop/conveyor/storage_conveyor.h"
#include "game/workshop/minigames/scaler_minigame.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "support/day_test.h"

namespace {

using testing::ElementsAre;

class FactoryTest : public DayTest {
protected:
    template <class T>
    static T& Line() {
        return *Named("Line0", "Equipment")->Get<T>();
    }

    static void Given(std::string_view key, std::string_view json) { SaveFile::Save(key, Json::Parse(json)); }

    void Take(std::string_view source) {
        Named("Line0", source)->GetInChildren<CarPartsConveer>()->TakeElement();
        Play(0.5);
    }

    static void Supply() {
        for (const char* kind : {"Metal", "Glass"}) Line<StorageConveyor>().AddComponentsBot(kind);
    }

    // Neither shown nor counting, anywhere along the line.
    void ExpectNoCountdownFor(double seconds) {
        const Timer& countdown = *Line<ConveyorController>().timer;
        for (double played = 0; played < seconds; played += 0.5, Play(0.5))
            EXPECT_FALSE(countdown.object->Active() || countdown.start) << played << " s on";
    }
};

TEST_F(FactoryTest, APayPointChecksTheBalanceAgainAndSellsOnce) {
    Given("Money", "4000");
    EnterDay();
    const Ref<PayTrigger> point = Named("LoaderPayPoint")->GetInChildren<PayTrigger>();
    StandAt(point->object);
    Money() = 3999;
    Tap("ConfirmBuyButton");
    EXPECT_FALSE(SaveFile::Has("LoaderBot0"));

    Money() = 9000;
    point->ActivateTrigger();
    point->ActivateTrigger();
    Play(0.2);
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(Named("Loader")->Active());
}

TEST_F(FactoryTest, CratesWithoutRoomStayInTheHandAndCanBeDropped) {
    EnterDay();
    Line<StorageConveyor>().maxMetal = 1;
    for (const char* source : {"MetalSource", "MetalSource", "MetalSource", "MicrochipsSource"}) Take(source);
    StandAt(Named("Line0", "StockZone"));
    Play(2.5);
    EXPECT_TRUE(Line<ConveyorController>().busy);
    EXPECT_EQ(WidgetNamed("Capacity").text, "Capacity:2/4");

    const Ref<CarPartsConveer> crate = Hands().carParts;
    Tap("DropButton");
    EXPECT_FALSE(Links().playerRoot->busyHand);
    Play(4.5);
    EXPECT_TRUE(crate);
    Play(1);
    EXPECT_FALSE(crate);
}

// The hand names the top crate of those left, so that they go in as soon as there is room.
TEST_F(FactoryTest, CratesLeftInTheHandGoInOnceThereIsRoom) {
    EnterDay();
    StorageConveyor& stock = Line<StorageConveyor>();
    stock.maxMetal = stock.metalPart + 1;
    for (int crate = 0; crate < 3; ++crate) Take("MetalSource");
    StandAt(Named("Line0", "StockZone"));
    Play(2.5);
    ASSERT_EQ(Hands().storageParts.size(), 2);
    EXPECT_EQ(Hands().carParts, Hands().storageParts.back());

    stock.maxMetal += 2;
    StandAt(Named("Line0", "PayPoint"));
    StandAt(Named("Line0", "StockZone"));
    Play(2.5);
    EXPECT_TRUE(Hands().storageParts.empty());
    EXPECT_FALSE(Hands().carParts || Links().playerRoot->busyHand);
    EXPECT_EQ(stock.metalPart, stock.maxMetal);
}

TEST_F(FactoryTest, OnlyThePartOfTheCurrentStageShowsItsGhost) {
    EnterDay();
    Supply();
    for (const auto& [source, place] :
         {std::pair("GearboxSource", "GearboxPlace"), {"EngineSource", "EnginePlace"}}) {
        Take(source);
        EXPECT_EQ(Named("Line0", place)->Active(), std::string(place) == "EnginePlace");
        Hands().DropDetailCar();
        EXPECT_FALSE(Named("Line0", place)->Active());
    }
}

TEST_F(FactoryTest, PricesRoundAsTheLedgerDoesAndACarIsPaidForOnce) {
    Given("CarBusy0", "[true, false, false, false, false, false, false, false]");
    EnterDay();
    ConveyorController& line = Line<ConveyorController>();
    EXPECT_EQ(line.conveerData.carData.back().price, 2855);
    const Ref<CarConveerConstructor> car = Line<ParkingController>().GetSaleCarForBot();
    for (const auto& [price, level, paid] :
         {std::tuple(170, 3, 196), {10, 1, 10}, {130, 1, 136}, {1000, 3, 1150}}) {
        line.conveerData.carData[0].price = price;
        Line<ConveyorUpgrade>().levelIncome = level;
        EXPECT_EQ(line.PriceOf(*car), paid);
    }

    StandAt(car->salePoint);
    EXPECT_EQ(WidgetNamed("SaleAdButton").text, "2,300 $");
    Tap("SaleAdButton");
    car->SaleCar();
    Play(0.2);
    Links().gameController->SaleCarAd();
    EXPECT_EQ(Money(), 500 + 2300);
}

TEST_F(FactoryTest, ADamagedSaveIsMendedAndKeepsItsCars) {
    Given("LevelCar0", "9");
    Given("LevelBot0", "-2");
    Given("LevelStorage0", "40");
    Given("CarIndex0", "[7, 1]");
    Given("CarBusy0", "[true, false, true, false, false, false, false, false, false, true]");
    EnterDay();
    EXPECT_EQ(TakeLogged("beyond its track"), 3);
    EXPECT_EQ(TakeLogged("were mended"), 1);
    EXPECT_EQ(Line<ConveyorUpgrade>().levelCar, 4);
    EXPECT_EQ(Line<StorageConveyor>().maxMetal, 9);
    EXPECT_THAT(Line<ParkingController>().cars, ElementsAre(4, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(World::FindAll<CarConveerConstructor>().size(), 3);
}

// Warnings speak only for an idle line: of no crates at all, or of crates with nowhere to park.
TEST_F(FactoryTest, AnIdleLineWarnsOfAnEmptyStockOrOfAFullParking) {
    Given("CarBusy0", "[true, true, true, false, false, false, false, false]");
    EnterDay();
    ConveyorController& line = Line<ConveyorController>();
    const auto warnings = [&] {
        return std::pair(line.noMaterialError->ActiveSelf(), line.parkingError->ActiveSelf());
    };
    EXPECT_EQ(warnings(), std::pair(true, false));
    for (const char* kind : {"Metal", "Glass"}) {
        Line<StorageConveyor>().AddComponentsBot(kind);
        EXPECT_FALSE(line.busy) << kind;
        EXPECT_EQ(warnings(), std::pair(false, true)) << kind;
    }

    Line<ParkingController>().GetSaleCarForBot()->SaleCar();
    Play(0.5);
    EXPECT_TRUE(line.busy);
    EXPECT_EQ(warnings(), std::pair(false, false));
    EXPECT_EQ(Line<StorageConveyor>().metalPart + Line<StorageConveyor>().microchipsPart, 0);
}

TEST_F(FactoryTest, SavedLevelsComeBackAndEachTrackSellsWhatItNames) {
    Given("LevelParking0", "2");
    Given("LevelStorage0", "3");
    Given("Money", "100000");
    EnterDay();
    ConveyorUpgrade& upgrade = Line<ConveyorUpgrade>();
    StorageConveyor& stock = Line<StorageConveyor>();
    const auto slotsOpen = [] {
        std::string open;
        for (int slot = 0; slot < 8; ++slot)
            open += Named("Line0", fmt::format("ParkingSlot{}", slot))->ActiveSelf() ? '+' : '-';
        return open;
    };
    EXPECT_EQ(stock.maxMetal, 7);
    EXPECT_EQ(stock.maxMicrochips, 7);
    EXPECT_EQ(slotsOpen(), "+++++---");

    StandAt(Named("Line0", "UpgradeZone"));
    EXPECT_EQ(Links().uiManager->currentCarIncomeText->Text(), "1,000 $");
    EXPECT_EQ(Links().uiManager->nextCarIncomeText->Text(), "1,300 $");
    upgrade.priceStorage = 100;
    upgrade.UpdateBtnInfo();
    for (const auto& [text, money] : {std::pair("100 $", 100000), {"130 $", 99900}, {"Max level", 99770}}) {
        EXPECT_EQ(WidgetNamed("UpgradeStorageButton").text, text);
        EXPECT_EQ(Money(), money);
        Tap("UpgradeStorageButton");
    }
    EXPECT_EQ(Money(), 99770);
    EXPECT_EQ(stock.maxMetal, 9);
    EXPECT_EQ(SaveFile::Load("LevelStorage0", 0), 5);

    Money() = static_cast<int>(upgrade.priceParking) - 1;
    Tap("UpgradeParkingButton");
    EXPECT_EQ(upgrade.levelParking, 2);
    Money() = 100000;
    Tap("UpgradeParkingButton");
    EXPECT_EQ(slotsOpen(), "++++++--");

    Tap("UpgradeCarButton");
    EXPECT_EQ(Links().uiManager->currentCarIncomeText->Text(), "1,300 $");
    EXPECT_EQ(Links().uiManager->nextCarIncomeText->Text(), "1,690 $");
    ConveyorController& line = Line<ConveyorController>();
    Supply();
    for (int stage = 0; stage < 3; ++stage) line.NextPoint();
    EXPECT_EQ(line.carConstructor->carIndex, 1);
}

TEST_F(FactoryTest, ABotBoughtWhileAFinishedCarWaitsLeavesThatAlone) {
    Given("Money", "9000");
    Given("CarBusy0", "[true, true, false, false, false, false, false, false]");
    EnterDay();
    ConveyorController& line = Line<ConveyorController>();
    Supply();
    StandAt(Named("Line0", "ParkingSlot2"));
    for (int stage = 0; stage < 4; ++stage) {
        line.EndWorkBot();
        line.NextPoint();
    }
    Line<ConveyorUpgrade>().UpgradeBot();
    Play(8);
    EXPECT_TRUE(line.busy && line.IndexConveyor() == 0);

    Line<ConveyorUpgrade>().UpgradeParking();
    EXPECT_FALSE(line.busy);
    EXPECT_TRUE(Line<ParkingController>().busy[3]);
}

// A bot bought while the player is about to finish its stage starts on that car; whichever of the two is done
// first moves the line on, and the other's work counts for nothing. The bot's work, and its countdown, end
// with the stage, and do not go on over the next.
TEST_F(FactoryTest, AStageThatThePlayerFinishesWhileItsNewBotWorksMovesTheLineOnce) {
    Given("Money", "100000");
    EnterDay();
    ConveyorController& line = Line<ConveyorController>();
    const BotController& engineBot = *line.pointsMove[0].botController;
    Supply();
    Take("EngineSource");
    const Ref<Object> ghost = Named("Line0", "EnginePlace");
    StandAt(ghost, {1.6f, -ghost->Position().y, 0});
    Aim(ghost->Get<ProtoCarConveer>()->RevertBounds());
    ASSERT_TRUE(TuningManager::carPartsSetup());
    Line<ConveyorUpgrade>().UpgradeBot();
    ASSERT_TRUE(engineBot.busy);
    Play(2.5);
    ASSERT_FALSE(Hands().carParts);
    EXPECT_FALSE(engineBot.busy);
    ExpectNoCountdownFor(BotController::kWorkTime);
    EXPECT_FALSE(engineBot.busy);
    EXPECT_EQ(line.CurrentStage(), Stage::kTrans);
    for (const CarConveerConstructor::PartsInfo& row : line.carConstructor->parts)
        EXPECT_EQ(row.setup, row.nameDetail == Stage::kEngine) << row.nameDetail;
}

// The player fits the four wheels of a car that the first three bots have built, and the Wheel bot is bought
// as the last wheel is aimed at; crates for the next car may wait in the stock by then, or not.
class WheelBotRaceTest : public FactoryTest {
protected:
    void FitWheelsBuyingTheBot(bool nextCarWaits) {
        Given("Money", "100000");
        Given("LevelBot0", "3");
        EnterDay();
        ConveyorController& line = Line<ConveyorController>();
        Supply();
        ASSERT_TRUE(PlayUntil([&] { return line.CurrentStage() == Stage::kWheel; }, 40));
        Play(2.5);
        for (int wheel = 0; wheel < 4; ++wheel) {
            Take("WheelSource");
            const Ref<Object> ghost = Named("Line0", fmt::format("WheelPlace{}", wheel));
            const Vec3 place = ghost->Get<ProtoCarConveer>()->RevertBounds(),
                       middle = line.CurrentCar()->Position();
            StandAt(ghost, {Sign(place.x - middle.x) * 1.4f, -ghost->Position().y, 0});
            Aim(place);
            if (wheel == 3) {
                Line<ConveyorUpgrade>().UpgradeBot();
                ASSERT_TRUE(WheelBot().busy);
                if (nextCarWaits) Supply();
            }
            Play(2.5);
            ASSERT_FALSE(Hands().carParts) << wheel;
        }
        ASSERT_EQ(std::ranges::count(Parked(), true), 1);
        ASSERT_EQ(line.busy, nextCarWaits);
    }

    static const BotController& WheelBot() { return *Line<ConveyorController>().pointsMove[3].botController; }
    static const std::vector<bool>& Parked() { return Line<ParkingController>().busy; }
};

// The bot leaves the next car alone, which its own bots build.
TEST_F(WheelBotRaceTest, TheNextCarIsWorkedOnlyByItsOwnBots) {
    FitWheelsBuyingTheBot(true);
    ConveyorController& line = Line<ConveyorController>();
    Play(BotController::kWorkTime);
    EXPECT_FALSE(WheelBot().busy);
    EXPECT_EQ(line.CurrentStage(), Stage::kTrans);
    for (const CarConveerConstructor::PartsInfo& row : line.carConstructor->parts)
        EXPECT_EQ(row.setup, row.nameDetail == Stage::kEngine) << row.nameDetail;
    EXPECT_TRUE(PlayUntil([] { return std::ranges::count(Parked(), true) == 2; }, 60));
}

// With nothing on the line the bot's work comes to nothing, and it is free for the cars that come later. Its
// countdown went with the car.
TEST_F(WheelBotRaceTest, TheBotIsFreeForTheCarsThatComeLater) {
    FitWheelsBuyingTheBot(false);
    ExpectNoCountdownFor(BotController::kWorkTime);
    EXPECT_FALSE(WheelBot().busy);
    Supply();
    EXPECT_TRUE(PlayUntil([] { return std::ranges::count(Parked(), true) == 2; }, 60));
}

// The eye is on the engine's ghost when the bot fits the engine there: the install button goes, and the
// engine that the player carries stays in the hand.
TEST_F(FactoryTest, AGhostThatTheBotFitsUnderTheEyeTakesTheInstallButtonAway) {
    Given("Money", "100000");
    EnterDay();
    Supply();
    Take("EngineSource");
    Line<ConveyorUpgrade>().UpgradeBot();
    Play(BotController::kWorkTime - 1.5);
    const Ref<Object> ghost = Named("Line0", "EnginePlace");
    StandAt(ghost, {1.6f, -ghost->Position().y, 0});
    Aim(ghost->Get<ProtoCarConveer>()->RevertBounds());
    const Object& install = *Links().uiManager->setupBtn->object;
    ASSERT_TRUE(install.Active());
    Play(2);
    EXPECT_EQ(Line<ConveyorController>().CurrentStage(), Stage::kTrans);
    EXPECT_FALSE(install.Active());
    EXPECT_TRUE(Hands().carParts);
}

TEST_F(FactoryTest, ALoaderOutOfTimeFinishesItsTripAndSleeps) {
    Given("LoaderBot0", "true");
    EnterDay();
    BotLoader& loader = *World::Find<BotLoader>();
    loader.ChargeTime();
    loader.time = 3;
    ASSERT_TRUE(PlayUntil([&] { return loader.triggerSleep->Active(); }, 60));
    EXPECT_TRUE(Line<ConveyorController>().busy);
    EXPECT_EQ(Line<StorageConveyor>().metalPart, 0);

    StandAt(loader.triggerSleep);
    Tap("ChargeAdButton");
    EXPECT_GT(loader.time, 1e6);
}

// The first hint waits for a step from one cell onto a green one, so at the very first launch not for the
// cell where the marker starts; at the next launch the marker comes from the cell where it last stood.
TEST_F(FactoryTest, TheWeldingHintComesOnTheFirstGreenCellThatTheMarkerStepsOnto) {
    EnterDay();
    ScalerMinigame& game = *World::Find<ScalerMinigame>();
    game.failureCellAssembler.Min = game.failureCellAssembler.Max = 0;
    game.neutralCellAssembler.Min = 0;
    game.neutralCellAssembler.Max = 1;
    const Object& finger = *game.minigameTutorial->finger;
    std::vector<int> hinted;
    for (int launch = 0; launch < 2; ++launch) {
        Links().minigamesManager->LaunchMinigame({}, {});
        ASSERT_TRUE(PlayUntil([&] { return finger.Active(); }, 5));
        hinted.push_back(game.CurrentCell()->object->SiblingIndex());
        game.closeButton->clicked();
    }
    EXPECT_THAT(hinted, ElementsAre(1, 0));
}

TEST_F(FactoryTest, TheWeldingsMarkerTurnsAtTheEndsAndLeavingCountsAsFailure) {
    Prefs::SetInt("SCALER_TUTOR", 1);
    EnterDay();
    ScalerMinigame& game = *World::Find<ScalerMinigame>();
    std::string outcome, steps;
    game.OnCellChange +=
        [&](Ref<Cell>, Ref<Cell> cell) { steps += std::to_string(cell->object->SiblingIndex()); };
    Links().minigamesManager->LaunchMinigame([&] { outcome += "won"; }, [&] { outcome += "lost"; });
    game.ClickHandle(); // before it moves
    ASSERT_TRUE(PlayUntil([&] { return steps.size() == 20; }));
    EXPECT_EQ(steps, "01234567898765432101");
    EXPECT_EQ(
        std::ranges::count(game.cells, CellsEnum::failure, [](Ref<Cell> cell) { return cell->CellType(); }),
        3);

    game.closeButton->clicked();
    game.closeButton->clicked();
    EXPECT_EQ(outcome, "lost");
}

// Closing the window of a win tells the caller with the game still on the screen, and then the game goes;
// leaving tells it of the loss once the game has gone.
TEST_F(FactoryTest, TheWeldingsCallerHearsOfAWinBeforeTheGameGoesAndOfALossAfter) {
    Prefs::SetInt("SCALER_TUTOR", 1);
    EnterDay();
    ScalerMinigame& game = *World::Find<ScalerMinigame>();
    game.failureCellAssembler.Min = game.failureCellAssembler.Max = 0;
    game.neutralCellAssembler.Min = 0;
    game.neutralCellAssembler.Max = 1;
    std::string heard;
    const auto hear = [&](const char* outcome) {
        return [&heard, &game, outcome] { heard += fmt::format("{} {}; ", outcome, game.panel->alpha); };
    };
    for (int point = 0; point < game.scoreToComplete; ++point) {
        if (point == 0) Links().minigamesManager->LaunchMinigame(hear("won"), hear("lost"));
        ASSERT_TRUE(PlayUntil([&] { return game.Interactible(); }, 2)) << point;
        Tap("WeldTapButton");
    }
    Tap("WeldingDoneButton");
    EXPECT_EQ(heard, "won 1; ");
    EXPECT_EQ(game.panel->alpha, 0);

    Links().minigamesManager->LaunchMinigame(hear("won"), hear("lost"));
    Tap("CloseButton"); // the welding game's own
    EXPECT_EQ(heard, "won 1; lost 0; ");
}

// They are plain lines of the log, so a release build writes them too.
TEST_F(FactoryTest, TheWeldingWritesEachStepAndEachChoiceToTheLog) {
    Prefs::SetInt("SCALER_TUTOR", 1);
    EnterDay();
    ScalerMinigame& game = *World::Find<ScalerMinigame>();
    int steps = 0;
    game.OnCellChange += [&](Ref<Cell>, Ref<Cell>) { ++steps; };
    std::string outcome;
    Links().minigamesManager->LaunchMinigame([&] { outcome += "won"; }, [&] { outcome += "lost"; });
    ASSERT_TRUE(PlayUntil([&] { return steps == 3; }));
    EXPECT_EQ(TakeLogged("VALUE: 2"), 1);
    EXPECT_EQ(TakeLogged("VALUE: "), 2);

    game.FailureHandle();
    Tap("WeldingRetryButton");
    EXPECT_EQ(TakeLogged("RESTART"), 1);
    game.FailureHandle();
    ASSERT_TRUE(PlayUntil([] { return JEPAds::JepController()->IsRewardedAdAvailable(); }, 20));
    Tap("WeldingAdButton");
    Play(6); // long enough to have earned the reward
    Tap("CloseAdButton");
    ASSERT_TRUE(PlayUntil([] { return WidgetNamed("WeldingDoneButton").tappable; }, 2));
    EXPECT_EQ(TakeLogged("COMPLETE"), 1);
    EXPECT_EQ(outcome, "");
}

// An ad that never says how it ended paid nothing: the window answers again once the ads have given up on
// word of it, and the next ad can be asked for from it.
TEST_F(FactoryTest, AfterASilentRewardedAdTheWeldingsTryAgainWindowAnswers) {
    Prefs::SetInt("SCALER_TUTOR", 1);
    EnterDay();
    Device::Profile().services = Json::Record{{"mediation", Json::Record{{"silentRate", 1}}}};
    const auto adReady = [] { return JEPAds::JepController()->IsRewardedAdAvailable(); };
    const auto tappable = [](std::string_view name) { return [name] { return WidgetNamed(name).tappable; }; };
    std::string outcome;
    Links().minigamesManager->LaunchMinigame([&] { outcome += "won"; }, [&] { outcome += "lost"; });
    World::Find<ScalerMinigame>()->FailureHandle();

    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_TRUE(PlayUntil(adReady, 20)) << ad;
        Tap("WeldingAdButton");
        ASSERT_TRUE(PlayUntil(tappable("CloseAdButton"), 2)) << ad;
        Play(6); // long enough to have earned the reward
        Tap("CloseAdButton");
        EXPECT_TRUE(PlayUntil(tappable("WeldingAdButton"),
                              JEP::Waterfall::WaterfallController::kLongestFocusWhileAdUnreported + 0.5))
            << ad;
    }
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(TakeLogged("No word from the network"), 2);
}

} // namespace
