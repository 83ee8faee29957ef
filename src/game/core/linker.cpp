/*
 * Gathers a scene's main components into one place by searching the world for each type, so that
 * others can reach them through the Linker.
 */
#include "game/core/linker.h"

#include "ads/placement/ads_custom_manager.h"
#include "engine/scene/world.h"
#include "game/core/analytics/startup_components.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/tutorial/hints_controller.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/player_root.h"
#include "game/workshop/shop/shop_manager.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/wayfinding/minimap.h"

void Linker::OnInit() {
    // An instance that is already set is kept, but a later Linker still fills its own references
    // below.
    if (!instance()) instance() = this;
    playerRoot = World::Find<PlayerRoot>();
    tuningManager = World::Find<TuningManager>();
    gameController = World::Find<GameController>();
    uiManager = World::Find<UiManager>();
    hintController = World::Find<HintsController>();
    adsManager = World::Find<AdsCustomManager>();
    minimap = World::Find<Minimap>();
    shopManager = World::Find<ShopManager>();
    appMetricaEvents = World::Find<AppMetricaEvents>();
    tutorial = World::Find<Tutorial>();
}
