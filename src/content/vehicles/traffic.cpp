/*
 * Fills the town with traffic, one car to each lane of the road plan. The car's number alone
 * decides its style, paint, speed and starting point, so the same plan gives the same traffic
 * every time.
 */
#include "content/models/cars/car_objects.h"
#include "content/models/palette.h"
#include "content/vehicles/street_life.h"
#include "content/world/road_plan.h"
#include "game/core/utilities/traffic_data.h"
#include "kits/traffic/traffic_car.h"

namespace {

constexpr CarStyle kEverydayStyles[] = {CarStyle::Sedan, CarStyle::Van, CarStyle::Hatchback,
                                        CarStyle::Pickup};
constexpr float kDrawDistance = 170;

// The start is worked out before the route is moved into the TrafficCar. Cars 0 to 3 begin at 0.1,
// 0.47, 0.84 and 0.21 of their lanes, the last wrapped round from 1.21.
void AddTrafficCar(Object& root, int number, Route route) {
    const CarStyle style = kEverydayStyles[number % std::size(kEverydayStyles)];
    CarModel& model = CarModel::Of(style);
    // Each starts another share of the way round its lane.
    const float start = route.Length() * Repeat(0.1f + 0.37f * float(number), 1);
    root.Add<TrafficData>();
    root.Add<RigidBody>(model.shape.mass)->SetKinematic(true);
    for (const Bounds& box : {model.LowerBox(), model.CabinBox()})
        root.Add<BoxCollider>(box)->blocksNavigation = false;

    const auto car = root.Add<TrafficCar>(std::move(route), start);
    car->length = model.shape.length;
    car->wheelRadius = model.shape.wheelRadius;
    // Speeds go 9, 10, 11 and over again; with four styles, a pairing of style and speed comes
    // back after 12 cars.
    car->cruisingSpeed = 9 + float(number % 3);
    car->passingSide = -RoadPlan::kRoadWidth / 2; // the middle of the other lane
    for (int corner = 0; corner < 4; ++corner)
        car->wheels.push_back(root.AddChild("Wheel", model.shape.Hub(corner)));
    const CarLook look = CarLook::Of(Palette::kCarPaints[(number + 1) % std::size(Palette::kCarPaints)]);
    AddRollingCar(root, style, look, car->wheels)->drawDistance = kDrawDistance;
    AddGroundShade(root, style);
}

} // namespace

Ref<Object> AddTraffic() {
    const Ref<Object> traffic = Object::Create("Traffic");
    int number = 0;
    for (const RoadPlan::Lane& lane : RoadPlan::Lanes())
        AddTrafficCar(*traffic->AddChild("TrafficCar"), number++, Route(lane));
    return traffic;
}
