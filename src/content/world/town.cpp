#include "content/world/town.h"

#include "content/world/places.h"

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
    return town;
}
