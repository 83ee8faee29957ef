#include "content/player/player_rig.h"
#include "content/player/quay_props.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "content/world/town.h"

void BuildDayScene() {
    AddLinker();
    const Ref<GameController> game = AddGameController();
    const Ref<Object> town = BuildTown();
    BuildHud(game, town->GetInChildren<Sun>(Search::AlsoInactive));
    BuildPlayer(town->Require("PlayerStart")->WorldPose());
    AddQuayProps(*town);
}
