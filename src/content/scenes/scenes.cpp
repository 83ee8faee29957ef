/*
 * Makes the two objects that the menu and the game both start with. Each call creates a new object
 * with its companion components and returns the main one, so the scene can set it up further and
 * pass it on.
 */
#include "content/scenes/scenes.h"

#include "engine/core/assets.h"
#include "game/core/analytics/startup_components.h"
#include "game/core/game_controller.h"
#include "game/core/idle_components.h"
#include "game/core/linker.h"

struct MoneyFigures {
    int starting = 0, forAnAd = 0;
};

void FromJson(const Json& json, MoneyFigures& figures) {
    // By position: the starting money first, then the sum for an ad.
    figures = {json.Require<int>("starting"), json.Require<int>("forAnAd")};
}

Ref<Linker> AddLinker() {
    const Ref<Object> object = Object::Create("Linker");
    object->Add<AppMetricaEvents>();
    return object->Add<Linker>();
}

Ref<GameController> AddGameController() {
    const auto figures = Assets::Load<MoneyFigures>("economy/money.json");
    const Ref<GameController> game = Object::Create("GameController")->Add<GameController>();
    game->money = figures.starting;
    game->adMoney = figures.forAnAd;
    game->object->Add<GameScoreManager>();
    game->object->Add<QuestController>();
    return game;
}
