/*
 * Passes a row's click to its owner: the garage gets the row's place in its own list, the
 * dealership the place in the catalogue.
 */
#include "game/workshop/dealership/dealer_data_ui.h"

#include "game/core/linker.h"
#include "game/workshop/dealership/dealership.h"
#include "game/workshop/dealership/garage_controller.h"
#include "kits/translation/translated_label.h"

void DealerDataUi::Bought() { TranslatedLabel::Bind(*priceText, "DealerCarBoughtText"); }
void DealerDataUi::SelectCarGarage() { Linker::instance()->garageController->SelectCarUi(spawnedIndex); }
void DealerDataUi::SelectClickCar() { Linker::instance()->dealership->SelectCarUi(index); }
