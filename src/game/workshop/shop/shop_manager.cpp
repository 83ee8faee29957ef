/*
 * Goes through each car's parts and activates those with an "Installed" entry for that car. The
 * entry ends in the id of the car's root, and objects without a RootElement are left alone.
 */
#include "game/workshop/shop/shop_manager.h"

#include "engine/storage/save_file.h"
#include "game/core/linker.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/cars/root_element.h"

void ShopManager::Init() {
    Linker& linker = *Linker::instance();
    for (int car = 0; car < std::ssize(itemShops); ++car) {
        const int id = linker.GetCarInfo(car).carConstructor->carRoot->id;
        for (const Ref<Object>& detail : itemShops[car].details) {
            const Ref<RootElement> part = detail->Get<RootElement>();
            if (part && SaveFile::Has(fmt::format("Installed{}{}", part->key, id))) detail->SetActive(true);
        }
    }
}
