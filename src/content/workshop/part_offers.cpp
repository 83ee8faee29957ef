/*
 * Reads what the parts shop sells for one car, and forms the keys that an offer goes by.
 * PartOffers picks the car's row from the file, which the two FromJson overloads fill. KeySave is
 * cut from Key, so a change to one changes both.
 */
#include "content/workshop/project_cars.h"
#include "engine/core/assets.h"

namespace {

// Indexed by PartVariant, so the order must follow that enum.
constexpr std::string_view kVariantNames[] = {"Stock", "Sport", "Rally"};
// Those that come in more than one form.
constexpr std::pair<CarPart, std::string_view> kSlots[] = {
    {CarPart::Hood, "Hood"}, {CarPart::FrontBumper, "FrontBumper"}, {CarPart::RearBumper, "RearBumper"}};

} // namespace

static void FromJson(const Json& json, PartOffer& offer) {
    // The choice is an index into kSlots, so these names must keep its order.
    offer.part = kSlots[json["part"].AsChoice<int>({"Hood", "FrontBumper", "RearBumper"})].first;
    offer.variant = json["variant"].AsChoice<PartVariant>({"Stock", "Sport", "Rally"});
    offer.price = json.Require<int>("price");
}

namespace {

// A row of the file: the parts for one car.
struct CarOffers {
    std::vector<PartOffer> parts;
};

void FromJson(const Json& json, CarOffers& offers) { json.Read("parts", offers.parts); }

} // namespace

// A Sport hood gives PartSportHood. The part must be one of kSlots.
std::string PartOffer::Key() const {
    const auto slot = std::ranges::find(kSlots, part, &std::pair<CarPart, std::string_view>::first);
    return fmt::format("Part{}{}", kVariantNames[int(variant)], slot->second);
}

// The same hood for car 1 gives SportHood1.
std::string PartOffer::KeySave(int car) const {
    return fmt::format("{}{}", Key().substr(std::string_view("Part").size()), car);
}

std::vector<PartOffer> PartOffers(int car) {
    return Assets::Load<std::vector<CarOffers>>("economy/parts_shop.json").at(car).parts;
}
