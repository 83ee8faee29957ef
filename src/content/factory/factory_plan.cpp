/*
 * Reads the factory's plan from JSON and rejects figures that the rest of the factory could not
 * work with. The reader of the whole plan asks for its lines and upgrades, which brings in the
 * readers above it, down to the single car. A bad figure ends the load with a JsonError that names
 * the field.
 */
#include "content/factory/factory_plan.h"

namespace {

constexpr std::size_t kLines = 3, kModels = 5;
constexpr int kLargestStock = 5; // With its five upgrades, that fills the shelves.

} // namespace

static void FromJson(const Json& json, FactoryPlan::Car& car) {
    const auto name = json.Require<std::string>("style");
    // Searches the styles by the name in their shape, so the JSON has to spell it exactly.
    const auto style =
        std::ranges::find(kCarStyles, name, [](CarStyle each) { return CarShape::Of(each).name; });
    if (style == kCarStyles.end()) throw JsonError("style: there is no " + name);
    car = {*style, json.Require<Color>("paint")};
}

static void FromJson(const Json& json, FactoryPlan::Line& line) {
    // The values are given by position and have to follow the order of the fields in
    // FactoryPlan::Line. The same goes for the other structs read here.
    line = {json.Require<int>("price"), json.Require<int>("firstCarPrice"),
            json.Require<float>("upgradeFactor"), json.Require<std::vector<FactoryPlan::Car>>("cars")};
    if (line.cars.size() != kModels) throw JsonError("cars: expected five");
}

static void FromJson(const Json& json, FactoryPlan::Upgrades& prices) {
    const auto read = [&](std::string_view name) { return json.Require<float>(name); };
    prices = {read("car"), read("bot"), read("parking"), read("storage"), read("income")};
}

void FromJson(const Json& json, FactoryPlan& plan) {
    const auto read = [&](std::string_view name) { return json.Require<int>(name); };
    plan = {json.Require<std::vector<FactoryPlan::Line>>("lines"),
            json.Require<FactoryPlan::Upgrades>("firstUpgrades"),
            read("upgradePercent"),
            read("stockCapacity"),
            read("loaderPrice"),
            read("sellerPrice"),
            read("chargePrice")};
    // The count is tested first, so front() is never called on an empty list. The first line has
    // to be free because AddFactory puts a till on any line with a price, and the player would
    // start with none.
    if (plan.lines.size() != kLines || plan.lines.front().price != 0)
        throw JsonError("lines: expected three, the first of them free");
    if (plan.stockCapacity < 1 || plan.stockCapacity > kLargestStock)
        throw JsonError("stockCapacity: expected 1 to 5");
}
