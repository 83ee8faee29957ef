#include "content/models/cars/car_objects.h"

Ref<MeshRenderer> AddStandingCar(Object& parent, CarStyle style, Color paint) {
    CarModel& car = CarModel::Of(style);
    const CarLook look = CarLook::Of(paint);
    const auto renderer = parent.AddChild("Body")->Add<MeshRenderer>(look.Dress(car.Whole()));
    renderer->farModel = look.Dress(car.Far());
    renderer->farDistance = CarModel::kFarDistance;
    AddGroundShade(parent, style);
    return renderer;
}

Ref<Object> AddGroundShade(Object& parent, CarStyle style) {
    const auto shade = parent.AddChild("Shade")->Add<MeshRenderer>(CarModel::Of(style).GroundShade());
    shade->castsShadow = false;
    shade->drawDistance = 2 * CarModel::kFarDistance;
    return shade->object;
}
