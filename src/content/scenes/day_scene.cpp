/*
 * Assembles the playable scene from its parts. The order follows what each part needs: the HUD
 * takes the town's sun, the player stands at the town's PlayerStart, and the gameplay, street life
 * and wayfinding are given objects made before them.
 */
#include "content/player/player_rig.h"
#include "content/player/quay_props.h"
#include "content/scenes/billboards.h"
#include "content/scenes/measuring.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/screens/wayfinding.h"
#include "content/vehicles/street_life.h"
#include "content/workshop/gameplay.h"
#include "content/world/town.h"

void BuildDayScene() {
    const Ref<Linker> linker = AddLinker();
    const Ref<GameController> game = AddGameController();
    const Ref<Object> town = BuildTown();
    const Ref<UiManager> ui = BuildHud(game, town->GetInChildren<Sun>(Search::AlsoInactive));
    const Ref<Object> player = BuildPlayer(town->Require("PlayerStart")->WorldPose())->object;
    AddGameplay({town, player, linker, game, ui});
    AddQuayProps(*town);
    AddVisitZones(*town);
    AddBillboards(*town);
    AddStreetLife(*town, linker, ui);
    AddWayfinding(*town, player, linker, ui);
}
