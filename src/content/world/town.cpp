#include "content/world/town.h"

#include "content/world/places.h"
#include "content/world/road_plan.h"
#include "engine/core/assets.h"
#include "engine/navigation/navigation.h"

namespace {

// The build bakes the mesh. If that file is missing or damaged, it is baked when it is first needed.
void AddWays(Object& town) {
    constexpr float kReach = RoadPlan::kTownEdge, kLowest = -2, kHighest = 5;
    const auto surface = town.Add<NavSurface>(NavMesh::FromBytes(Assets::Read("town.nav").value_or("")));
    surface->settings.region = {{-kReach, kLowest, -kReach}, {kReach, kHighest, kReach}};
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
    AddWays(*town);
    return town;
}
