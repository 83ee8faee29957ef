/*
 * Builds the whole town under one root object. The builders add shapes to a shared draft through
 * `site`, and Finish turns these into renderers once the last builder is done. The doors and the
 * navigation surface come after that.
 */
#include "content/world/town.h"

#include "content/world/places.h"
#include "content/world/road_plan.h"
#include "engine/core/assets.h"
#include "engine/navigation/navigation.h"
#include "engine/render/room.h"

namespace {

// The build bakes the mesh. If that file is missing or damaged, it is baked when it is first needed.
void AddWays(Object& town) {
    constexpr float kReach = RoadPlan::kTownEdge, kLowest = -2, kHighest = 5;
    const auto surface = town.Add<NavSurface>(NavMesh::FromBytes(Assets::Read("town.nav").value_or("")));
    surface->settings.region = {{-kReach, kLowest, -kReach}, {kReach, kHighest, kReach}};
}

// Needs the halls and their doors to exist, as it finds them by name. The workshop's room is given
// two doors, the one it shares with the house and the shutter.
void ShutDoors(Object& town) {
    for (const auto [place, door] :
         {std::pair("House", "TutorialDoor2"), {"Workshop", "TutorialDoor2"}, {"Workshop", "Shutter"}})
        town.Require(place)->Require("Room")->Get<Room>()->ShutWith(town.Require(door));
}

} // namespace

Ref<Object> BuildTown() {
    const Ref<Object> town = Object::Create("Town");
    TownDraft draft(town);
    const Site site(draft);

    BuildSky(*town);
    BuildCountryside(site);
    BuildStreets(site);
    BuildHouse(site);
    BuildWorkshop(site);
    BuildYard(site);
    BuildFactory(site);
    BuildDealership(site);
    BuildPartsShop(site);
    BuildTuningBay(site);
    BuildDriftLot(site);
    BuildNeighbourhoods(site);
    BuildPark(site);
    BuildQuay(site);

    draft.Finish();
    ShutDoors(*town);
    AddWays(*town);
    return town;
}
