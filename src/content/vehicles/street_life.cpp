/*
 * Adds traffic, drift scoring and the taxi job and hands them to the linker; traffic comes first
 * because the settings are given that same object.
 */
#include "content/vehicles/street_life.h"

#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/menu/settings_controller.h"

void AddStreetLife(Object& town, Ref<Linker> linker, Ref<UiManager> ui) {
    linker->trafficComponent = AddTraffic();
    ui->settingsPanel->object->GetInChildren<SettingsController>(Search::AlsoInactive)->traffic = {
        linker->trafficComponent};
    linker->driftManager = AddDriftScoring(town, ui->playPanel, ui->carInput);
    linker->taxiWork = AddTaxiJob(town, ui->carMenu->object);
}
