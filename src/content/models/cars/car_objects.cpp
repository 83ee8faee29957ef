/*
 * Puts a car into the scene as child objects whose renderers change mesh with distance. AddBody
 * serves both kinds of car: a standing one has its wheels in that mesh and gets a shade, a rolling
 * one gets a wheel renderer on each hub.
 */
#include "content/models/cars/car_objects.h"

namespace {

// The far model casts the shadow of the whole car, wheels and all: small details cost triangles and draw
// calls in every shadow map that is redrawn, and there they are never seen.
Ref<MeshRenderer> AddBody(Object& parent, CarModel& car, const CarLook& look, bool withWheels) {
    const auto renderer =
        parent.AddChild("Body")->Add<MeshRenderer>(look.Dress(withWheels ? car.Whole() : car.Body()));
    renderer->middleMesh = car.Middle(withWheels);
    renderer->middleDistance = CarModel::kMiddleDistance;
    renderer->farModel = look.Dress(car.Far());
    renderer->farDistance = CarModel::kFarDistance;
    renderer->shadowModel = car.Far();
    return renderer;
}

} // namespace

Ref<MeshRenderer> AddStandingCar(Object& parent, CarStyle style, Color paint) {
    const auto body = AddBody(parent, CarModel::Of(style), CarLook::Of(paint), true);
    AddGroundShade(parent, style);
    return body;
}

Ref<MeshRenderer> AddRollingCar(Object& parent, CarStyle style, const CarLook& look,
                                std::span<const Ref<Object>> hubs) {
    CarModel& car = CarModel::Of(style);
    const auto body = AddBody(parent, car, look, false);
    // Even places are left wheels, as in CarShape::Hub: 0 and 2 left, 1 and 3 right.
    for (std::size_t i = 0; i < hubs.size(); ++i)
        AddWheelLooks(*hubs[i]->Add<MeshRenderer>(), car, i % 2 == 0);
    return body;
}

void AddWheelLooks(MeshRenderer& renderer, CarModel& car, bool left) {
    renderer.model = car.Wheel(left);
    renderer.middleMesh = car.MiddleWheel(left);
    renderer.middleDistance = CarModel::kMiddleDistance;
    renderer.castsShadow = false;
    // The far body has wheels of its own, so these may go once it shows. A hub can be nearer or
    // farther than the body's origin, and the car's length covers that: 32 + 3.8 = 35.8 m for the
    // Hatchback.
    renderer.drawDistance = CarModel::kFarDistance + car.shape.length;
}

Ref<Object> AddGroundShade(Object& parent, CarStyle style) {
    const auto shade = parent.AddChild("Shade")->Add<MeshRenderer>(CarModel::Of(style).GroundShade());
    shade->castsShadow = false;
    shade->drawDistance = 2 * CarModel::kFarDistance;
    return shade->object;
}
