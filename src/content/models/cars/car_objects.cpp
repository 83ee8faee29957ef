#include "content/models/cars/car_objects.h"

namespace {

Ref<MeshRenderer> AddBody(Object& parent, CarModel& car, const CarLook& look, const Model& near) {
    const auto renderer = parent.AddChild("Body")->Add<MeshRenderer>(look.Dress(near));
    renderer->farModel = look.Dress(car.Far());
    renderer->farDistance = CarModel::kFarDistance;
    return renderer;
}

} // namespace

Ref<MeshRenderer> AddStandingCar(Object& parent, CarStyle style, Color paint) {
    CarModel& car = CarModel::Of(style);
    const auto body = AddBody(parent, car, CarLook::Of(paint), car.Whole());
    AddGroundShade(parent, style);
    return body;
}

Ref<MeshRenderer> AddRollingCar(Object& parent, CarStyle style, const CarLook& look,
                                std::span<const Ref<Object>> hubs) {
    CarModel& car = CarModel::Of(style);
    const auto body = AddBody(parent, car, look, car.Body());
    for (std::size_t i = 0; i < hubs.size(); ++i)
        hubs[i]->Add<MeshRenderer>(car.Wheel(i % 2 == 0))->drawDistance =
            CarModel::kFarDistance + car.shape.length;
    return body;
}

Ref<Object> AddGroundShade(Object& parent, CarStyle style) {
    const auto shade = parent.AddChild("Shade")->Add<MeshRenderer>(CarModel::Of(style).GroundShade());
    shade->castsShadow = false;
    shade->drawDistance = 2 * CarModel::kFarDistance;
    return shade->object;
}
