#pragma once

#include "content/screens/pane.h"
#include "content/workshop/gameplay.h"
#include "game/workshop/shop/data_parts.h"

// The parts shop's catalogue, with pictures and copies for the stand made from the real models.
DataParts PartsCatalogue();

// One button for each project car, of which the mark of the current one shows.
template <class Screen>
void AddCarTabs(const Pane& parent, Ref<Screen> screen) {
    constexpr std::string_view kNames[] = {"PartsForHatchback", "PartsForSedan"};
    const Pane tabs = parent.Group("Tabs").Row(6).Even();
    for (int car = 0; car < DataParts::kCars; ++car) {
        const Pane tab = tabs.Option(fmt::format("Car{}Tab", car), kNames[car]).OnClick([screen, car] {
            screen->ChangeCar(car);
        });
        screen->_selectors.push_back(tab.Part("CheckMark"));
    }
}

// The panel of bought parts, and the button that opens it by the store room.
void AddInventory(const DayScene& scene, const DataParts& catalogue);
