/*
 * Turns the town's numbered hoardings into billboards and enters each one in the lists of the ad
 * components on a shared holder. The first kMoving of them are the moving ones.
 */
#include "content/scenes/billboards.h"

#include "ads/placement/billboard_components.h"
#include "content/screens/house_ads.h"
#include "content/world/town.h"

namespace {

constexpr int kHoardings = 6, kMoving = 2;

} // namespace

void AddBillboards(Object& town) {
    Object& holder = *town.AddChild("BillboardAds");
    const auto clicks = holder.Add<GadsmeHolder>();
    const auto spared = holder.Add<HideGadsmeAds>();
    const auto videos = holder.Add<DisableVideoGadsme>();
    holder.Add<GadsmeILRDApplovin>();

    for (int number = 0; number < kHoardings; ++number) {
        // Names run from Billboard0 to Billboard5, so raising kHoardings needs more such objects
        // in the town.
        const Ref<Object> place = town.Require(fmt::format("Billboard{}", number));
        const Ref<Billboard> billboard = AddBillboard(place, kBillboardSize, number < kMoving);
        clicks->gadsmePlacements.push_back(billboard);
        // The two switch different objects, so that neither shows what the other has hidden.
        spared->gadsmeBanners.push_back(place);
        if (number < kMoving) videos->videoGadmse.push_back(billboard->object);
    }
}
