/*
 * Switches one part of a car between ghost and fitted. ShowAsGhost comes first and keeps the real
 * materials, which SetupOldMat puts back for good.
 */
#include "game/workshop/conveyor/proto_car_conveer.h"

#include "engine/physics/collider.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/ghost_look.h"
#include "game/workshop/tuning/tuning_manager.h"

void ProtoCarConveer::EnterMouse() {
    if (Linker::instance()->playerRoot->playerDetail->carParts) Arm(true);
}

void ProtoCarConveer::ExitMouse() { Arm(false); }

void ProtoCarConveer::Arm(bool armed) {
    // The kept materials double as the sign of being a ghost, so pointing at a part that is fitted
    // or was never shown does nothing.
    if (setup || oldMat_.empty()) return;
    GhostLook::Tint(*meshRenderer, armed);
    TuningManager::carPartsSetup() = armed;
    Linker::instance()->uiManager->SetupBtnStatus(armed);
}

void ProtoCarConveer::ShowAsGhost(const Material& material) {
    // Kept once, or a second call would store the ghost's look as the real one.
    if (oldMat_.empty()) oldMat_ = meshRenderer->model.materials;
    GhostLook::Wear(*meshRenderer, material);
    object->Get<Collider>()->SetEnabled(true);
    object->SetActive(true);
}

void ProtoCarConveer::SetupOldMat() {
    if (!oldMat_.empty()) meshRenderer->model.materials = std::exchange(oldMat_, {});
    object->Get<Collider>()->SetEnabled(false);
    setup = true;
}
