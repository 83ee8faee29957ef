#include "game/workshop/dealership/dealer_data_ui.h"

#include "game/core/linker.h"
#include "game/workshop/dealership/dealership.h"
#include "game/workshop/dealership/garage_controller.h"
#include "kits/translation/translations.h"

void DealerDataUi::Bought() { priceText->SetText(Translations::Get("DealerCarBoughtText")); }
void DealerDataUi::SelectCarGarage() { Linker::instance()->garageController->SelectCarUi(spawnedIndex); }
void DealerDataUi::SelectClickCar() { Linker::instance()->dealership->SelectCarUi(index); }
