#include "content/scenes/scenes.h"
#include "content/screens/hud.h"
#include "engine/render/camera.h"

void BuildDayScene() {
    AddLinker();
    const Ref<GameController> game = AddGameController();

    const Ref<Object> daylight = Object::Create("Daylight");
    daylight->Add<Sky>();
    daylight->Add<Camera>();
    BuildHud(game, daylight->Add<Sun>());
}
