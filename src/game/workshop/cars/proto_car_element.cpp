/*
 * Arms or disarms the install of a carried part from two sources: the pointer on the ghost, and,
 * for parts with distanceCheck, the player's distance. Both end in Arm, which keeps tint, shared
 * flag and button in step.
 */
#include "game/workshop/cars/proto_car_element.h"

#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/ghost_look.h"
#include "game/workshop/tuning/tuning_manager.h"

namespace {
// Compared with a squared length, so the reach is about 2.24 m.
constexpr float kArmingDistanceSquared = 5; // m²
}

void ProtoCarElement::OnInit() {
    rootElement_ = object->Get<RootElement>();
    object->tag = Tag::kBodyPartGhost;
}

void ProtoCarElement::OnFrame() {
    const Ref<PlayerRoot> player = Linker::instance()->playerRoot;
    const Ref<RootElement> carried = player ? player->playerDetail->detail : nullptr;
    // Runs every frame, so for such a part distance overrides the pointer.
    if (carried && carried->carElement->distanceCheck)
        Arm(LengthSquared(object->Position() - player->object->Position()) < kArmingDistanceSquared);
}

void ProtoCarElement::Arm(bool armed) {
    GhostLook::Tint(*rootElement_->meshRenderer, armed);
    TuningManager::detailSetup() = armed;
    Linker::instance()->uiManager->SetupBtnStatus(armed);
}
