/*
 * Runs the builders of the day scene in an order that matters, because later ones read what
 * earlier ones set. The scene is taken by value, so the tutorial and boughtParts are filled in on
 * this copy.
 */
#include "content/workshop/gameplay.h"

#include "content/screens/buy_panel.h"
#include "content/screens/welding_screen.h"
#include "content/sounds/money_sounds.h"
#include "content/workshop/tuning_screen.h"
#include "engine/audio/audio_source.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"

void AddGameplay(DayScene scene) {
    // AddHands copies this reference for the wrench's sound, so it must be set first.
    scene.linker->audioSource = scene.linker->object->Add<AudioSource>();
    AddTuningBay(scene);
    scene.game->object->Add<MoneySounds>();
    AddBuyPanel(scene.ui->object);
    scene.linker->minigamesManager = AddWeldingScreen(scene.ui->object);

    AddHands(scene);
    AddGuide(scene);
    AddProjectCars(scene);
    AddCarSeats(scene);
    AddBody(scene);
    AddDoors(scene);
    AddFactory(scene);
    AddCarTrade(scene);
    AddPartsTrade(scene);
    AddTownDoors(scene);
}
