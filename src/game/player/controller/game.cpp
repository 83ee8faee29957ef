/*
 * Registers the component as the shared instance and instantiates the bootstrap template, logging
 * an error if it is not found.
 */
#include "game/player/controller/game.h"

#include "engine/scene/template.h"

namespace Trekline {

void Game::OnInit() {
    instance() = this;
    object->KeepAcrossScenes();
}

void GameInit::Init() {
    if (const TemplatePtr bootstrap = Template::Find(kTemplate)) bootstrap->Instantiate();
    else Log::Error("Cant find Game prefab in Resources folders!");
}

} // namespace Trekline
