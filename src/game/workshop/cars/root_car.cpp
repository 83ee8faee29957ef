/*
 * A dealer car is repaired through its vehicle's damage component, any other through its body
 * mesh.
 */
#include "game/workshop/cars/root_car.h"

#include "engine/render/mesh_renderer.h"
#include "kits/vehicle/vehicle.h"
#include "kits/vehicle/vehicle_damage.h"

void RootCar::RepairBody() {
    if (dealerCar) carController->damage->RepairMeshes();
    else VehicleDamage::RepairMesh(*body);
}
