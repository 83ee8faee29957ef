/*
 * Fills the town with the working factory from the figures in factory.json. The two walkers are
 * made first, because each line is then registered with the loader and given the seller. Whatever
 * has to be bought is handed to AddPayPoint, which switches it off and puts a priced sign on its
 * place.
 */
#include "content/factory/factory_parts.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "engine/core/assets.h"
#include "engine/physics/collider.h"
#include "game/core/pay/pay_trigger.h"
#include "game/workshop/bots/walking_bots.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/parking_controller.h"
#include "game/workshop/conveyor/storage_conveyor.h"

namespace {

// Makes a till that sells `target`, which is switched off at once. The till's own collider starts
// disabled, so nothing can step into it until it is enabled. Key and id together tell the tills
// apart: both bots use id 0 under different keys, while the lines share one key and differ by id.
Ref<PayTrigger> AddPayPoint(Ref<Object> place, std::string key, int id, int price, Ref<Object> target) {
    const Ref<PayTrigger> point = AddZone(place, "Till", {}, Palette::kMoneyGreen)->Add<PayTrigger>();
    point->object->Get<Collider>()->SetEnabled(false);
    point->key = std::move(key);
    point->id = id;
    point->price = price;
    point->target = target;
    target->SetActive(false);

    const Pane sign = AddFloatingSign(point->object, "Offer", 2.3f, {230, 100});
    const Pane plate =
        sign.Group("Plate").Stretch().Backed(Theme::Shape::Card, Palette::kPanel).Column(0).Padding({10, 6});
    point->visual = sign->Parent();
    point->infoBuildText = plate.Label("What").Grow();
    point->priceText = plate.Label("Price").FontSize(36).Bold().Tinted(Palette::kMoneyText);
    return point;
}

} // namespace

void AddFactory(const DayScene& scene) {
    const auto plan = Assets::Load<FactoryPlan>("factory/factory.json");
    const Object& town = *scene.town;
    const Ref<BotLoader> loader =
        AddLoaderBot(town.Require("LoaderHome"), town.Require("LoaderPickUp"), plan.chargePrice);
    const Ref<BotSeller> seller = AddSellerBot(town.Require("SellerHome"), plan.chargePrice);
    AddPayPoint(town.Require("LoaderPayPoint"), "LoaderBot", 0, plan.loaderPrice, loader->object)->botOpen =
        true;
    AddPayPoint(town.Require("SellerPayPoint"), "SellerBot", 0, plan.sellerPrice, seller->object)->botOpen =
        true;

    // The id picks the plan's entry, the town's "Line0" to "Line2" and the place in the loader's
    // list, so these have to stay in the same order. The first line alone gets the tutorial.
    for (int id = 0; id < std::ssize(plan.lines); ++id) {
        const Object& place = *town.Require(fmt::format("Line{}", id));
        const Ref<Object> line =
            AddLine(place.Require("Equipment"), plan, id, id == 0 ? scene.tutorial : nullptr)->object;
        // A line priced 0 gets no till and so stays active from the start.
        if (plan.lines[id].price > 0)
            AddPayPoint(place.Require("PayPoint"), "ConveyorLine", id, plan.lines[id].price, line);

        // AddLine has already put the StorageConveyor and ParkingController on this object, so
        // they can be fetched here.
        loader->storageConveyors.push_back(line->Get<StorageConveyor>());
        const Ref<ConveyorAdder> adder = line->Add<ConveyorAdder>();
        adder->parkingController = line->Get<ParkingController>();
        adder->botSale = seller;
    }
}
