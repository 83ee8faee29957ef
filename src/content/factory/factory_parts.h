#pragma once

#include "content/factory/factory_plan.h"
#include "content/models/props.h"
#include "game/workshop/conveyor/conveer_data.h"

class BotController;
class BotLoader;
class BotSeller;
class ConveyorController;
class Tutorial;

// What the factory is put together from.

// line.cpp: makes the town's `equipment` of one line work. With a tutorial, this is the line that it teaches.
Ref<ConveyorController> AddLine(Ref<Object> equipment, const FactoryPlan& plan, int id,
                                Ref<Tutorial> tutorial);

// line_cars.cpp
Ref<Object> AddChassis(Object& station);
ConveerData MakeCatalogue(const FactoryPlan::Line& line);
// A pile on `place` from which the player takes one at a time.
Ref<MeshRenderer> AddSource(Ref<Object> place, Prop prop, std::string_view nameDetail);

// bots.cpp. All start inactive.
Ref<BotController> AddStationWorker(Object& place);
Ref<BotLoader> AddLoaderBot(Ref<Object> home, Ref<Object> pickUp, int chargePrice);
Ref<BotSeller> AddSellerBot(Ref<Object> home, int chargePrice);
