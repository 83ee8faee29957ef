/*
 * Builds the town as the only scene and asks navigation for a path from the player's start to
 * places that play depends on.
 */
#include "content/world/town.h"

#include "engine/navigation/navigation.h"
#include "support/engine_test.h"

namespace {

class Town : public EngineTest {
protected:
    GameDefinition Game() override {
        return {.scenes = {{"Town", [] { BuildTown(); }}}};
    }
};

TEST_F(Town, EveryPlaceCanBeWalkedToFromTheHouse) {
    const Vec3 start = World::FindNamed("PlayerStart")->Position();
    std::vector<Vec3> corners;
    for (const char* name : {"ProjectCar0", "InventoryZone", "GarageZone", "StockZone", "UpgradeZone",
                             "LoaderHome", "SellerHome", "DealershipZone", "PartsShopZone", "TuningZone",
                             "DriftLotCentre", "TaxiPickUp7", "TroddenLawn", "JumpPad", "QuayTeleport1"}) {
        // A Partial path also has corners but ends short of the place, so only Complete will do.
        EXPECT_EQ(Navigation::FindPath(start, World::FindNamed(name)->Position(), corners),
                  PathStatus::Complete)
            << name;
    }
}

} // namespace
