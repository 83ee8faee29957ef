#include "game/workshop/cars/root_car.h"

#include "kits/vehicle/vehicle.h"
#include "kits/vehicle/vehicle_damage.h"

void RootCar::RepairBody() {
    if (dealerCar) carController->damage->RepairMeshes();
    else VehicleDamage::RepairMesh(*body);
}
