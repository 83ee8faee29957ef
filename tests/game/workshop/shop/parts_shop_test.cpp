/*
 * Plays the day scene to check the parts shop and the inventory that hands out what it sells. What
 * the player owns travels through save keys, which a test writes before EnterDay so that the scene
 * starts with them. One test browses rows and tabs and pays for a part; the other brings a bought
 * bumper out, fits it, and restarts to see what the save kept.
 */
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/shop/inventory_controller.h"
#include "game/workshop/shop/shop_parts_car.h"
#include "kits/paint/paintable_model.h"
#include "support/day_test.h"

namespace {

class PartsShopTest : public DayTest {
protected:
    static ShopPartsCar& Shop() { return *Links().shopPartsCar; }
    static InventoryController& Inventory() { return *Links().inventoryController; }
    static bool Highlighted(int tab, int row) {
        return Shop().uiDataParts.at(tab).shopPartsDataUi.at(row)->frameSelect->ActiveSelf();
    }
    // The stock part of that name on the first car.
    static CarElement& Stock(std::string_view name) {
        return *Named("HatchbackParts", name)->Get<CarElement>();
    }
    static Ref<Object> Bought(int row) { return Inventory().firstDataParts.at(row)->object; }

    // Everything on the first car but its front bumper, and the rally one bought.
    void BuyRallyBumper() {
        // The front bumper is left out so that its mount is free and it alone keeps the car from
        // being ready.
        for (const char* part :
             {"FrontLeftWheel", "FrontRightWheel", "RearLeftWheel", "RearRightWheel", "Engine", "DriverSeat",
              "PassengerSeat", "SteeringWheel", "LeftDoor", "RightDoor", "Hood", "TrunkLid", "RearBumper"})
            SaveFile::Save(fmt::format("InstalledPart{}0", part), true);
        SaveFile::Save("BuyDetailRallyFrontBumper0", true);
        EnterDay();
    }

    // A row of the first tab's data; the row before it, 2, is not bought and must stay hidden.
    static constexpr int kRallyFrontBumper = 3;
};

TEST_F(PartsShopTest, BrowsesTheTabsAndSellsAPartOnceForExactlyItsPrice) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    SaveFile::Save("BuyDetailSportHood0", true);
    EnterDay();
    Shop().OpenShop();
    Play(0.5);
    EXPECT_FALSE(Shop().buyBtn->ActiveSelf()) << "the first row is bought";

    // Stepping back from row 0 wraps to the last row, 5, and stepping on from there wraps to 0.
    Shop().BeforeCar();
    EXPECT_EQ(Shop().Row(), 5);
    EXPECT_LT(Shop().currentDetail->object->LocalScale().z, 0) << "a rear bumper shows its face";
    Shop().NextCar();
    EXPECT_EQ(Shop().Row(), 0);
    EXPECT_GT(Shop().currentDetail->object->LocalScale().z, 0);

    // The hood's key saved above ends in 0, for the first tab, so the same row of tab 1 is still
    // for sale.
    Shop().ChangeCar(1);
    EXPECT_FALSE(Highlighted(0, 0));
    EXPECT_TRUE(Highlighted(1, 0));
    EXPECT_FALSE(Shop().carsParts[0]->ActiveSelf());
    EXPECT_TRUE(Shop().buyBtn->ActiveSelf());

    const int price = Shop().data.secondDataParts[0].price;
    // One short of the price must buy nothing. The exact price must, and the second call after it
    // must not charge again, which would take the balance below 0.
    Money() = price - 1;
    Shop().BuyPart();
    EXPECT_FALSE(SaveFile::Has("BuyDetailSportHood1"));
    Money() = price;
    Shop().BuyPart();
    Shop().BuyPart();
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(SaveFile::Has("BuyDetailSportHood1"));
    EXPECT_FALSE(Shop().buyBtn->ActiveSelf());

    Shop().ExitShop();
    Play(1.5);
    EXPECT_FALSE(Shop().currentDetail);
    EXPECT_TRUE(Links().uiManager->playPanel->Active());
}

TEST_F(PartsShopTest, ABoughtPartComesOutOnceAndTakesTheStockOnesPlaceForGood) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    BuyRallyBumper();
    // Opened twice, the inventory must still list the bought part once.
    for (int i = 0; i < 2; ++i) Inventory().OpenInventory();
    Play(0.5);
    EXPECT_EQ(Inventory().layoutCar[0]->Children().size(), 1u);

    const Object& player = *Links().playerRoot->object;
    // Worked out before the tap: a player at the origin facing +z, with y up, gets the part at (0,
    // 1.3, 2.5).
    const Vec3 expected = player.Position() + player.Forward() * 2.5f + kUp * 1.3f;
    Tap("BringButton");
    const Ref<Object> part = Bought(kRallyFrontBumper);
    EXPECT_THAT(part->Position(), IsNear(expected, 0.05f));
    EXPECT_THAT(part->Up(), IsNear(kUp, 0.01f));
    EXPECT_FALSE(WidgetNamed("BringButton").tappable);
    Inventory().CloseInventory();

    CarElement& bumper = *part->Get<CarElement>();
    bumper.ActionElement();
    Play(0.5);
    EXPECT_TRUE(Named("Hatchback", "FrontBumperGhost")->Active());
    bumper.Setup();
    Play(0.5);
    EXPECT_EQ(part->Parent()->name, "FrontBumperMount");
    EXPECT_TRUE(Links().gameController->firstCar->IsReadyMoveCar());

    Stock("FrontBumper").ActionElement();
    Play(0.5);
    EXPECT_FALSE(Named("Hatchback", "FrontBumperGhost")->Active()) << "the slot is taken";
    // Only the bought bumper has its paint saved here, so a stock one that loads any after the
    // restart has read the other's.
    part->Get<PaintableModel>()->Fill(kWhite);
    part->Get<PaintableModel>()->Save();

    Restart();
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    EnterDay();
    EXPECT_TRUE(Bought(kRallyFrontBumper)->Get<CarElement>()->installed);
    EXPECT_FALSE(Bought(kRallyFrontBumper - 1)->ActiveSelf());
    EXPECT_FALSE(Stock("FrontBumper").object->Get<PaintableModel>()->Load())
        << "its paint is the bought one's";
    Inventory().OpenInventory();
    Play(0.5);
    EXPECT_EQ(WidgetNamed("Status").text, "Installed");
    EXPECT_FALSE(WidgetNamed("BringButton").object) << "hidden";
}

} // namespace
