/*
 * Carries a part or crate from its source to the player's hand, and from there to the floor or
 * into use. A source makes a clone, which waits briefly and then moves itself to the hand;
 * anything else goes there directly. Taking, dropping and using a part also switch the ghosts on
 * the line's current constructor, while crates leave them alone.
 */
#include "game/workshop/conveyor/car_parts_conveer.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/loose_item.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/conveyor/car_conveer_constructor.h"
#include "game/workshop/conveyor/conveyor_controller.h"

namespace {

constexpr float kHandOverDelay = 0.1f, kLifeOnTheFloor = 5; // seconds
constexpr float kDropRise = 3;                              // m
constexpr float kMass = 10;

} // namespace

bool CarPartsConveer::isMotorr() const { return nameDetail == Stage::kEngine; }
bool CarPartsConveer::isTrans() const { return nameDetail == Stage::kTrans; }
bool CarPartsConveer::isWheel() const { return nameDetail == Stage::kWheel; }

std::string CarPartsConveer::AnalyticsName() const {
    // The last name in each chain is the fallback: a crate that is not metal counts as microchips,
    // a part that is neither engine nor gearbox as a wheel.
    if (storage) return IsMetal() ? "metal" : "micro";
    return isMotorr() ? "engine" : isTrans() ? "gearbox" : "take_wheel";
}

void CarPartsConveer::OnStart() {
    // A clone keeps the controller that TakeElement gave it.
    if (!clone) conveyorController_ = object->GetInParents<ConveyorController>();
}

void CarPartsConveer::TakeElement() {
    if (!createClone) return MoveToPlayerHand();
    // The handle is of the clone's routine, so a second take during the 0.1 s makes no second
    // clone.
    if (handOver_) return;
    const Ref<CarPartsConveer> copy =
        object->Origin()->InstantiateAt({object->Position(), {}})->Get<CarPartsConveer>();
    if (useScale) copy->object->SetLocalScale(scaleSpawn);
    copy->object->Get<Collider>()->SetEnabled(false);
    copy->clone = true;
    copy->conveyorController_ = conveyorController_;
    handOver_ = copy->StartRoutine(copy->TakeDelay());
}

Routine CarPartsConveer::TakeDelay() {
    co_await Seconds(kHandOverDelay);
    MoveToPlayerHand();
}

void CarPartsConveer::MoveToPlayerHand() {
    // A clone copies this flag from its source; cleared, a dropped clone can be picked up again
    // without making another.
    createClone = false;
    object->Get<Collider>()->SetEnabled(false);
    if (const Ref<RigidBody> body = object->Get<RigidBody>()) body->SetKinematic(true);
    Linker::instance()->playerRoot->playerDetail->TakeCarPartConveer(this);
    if (!storage && conveyorController_->carConstructor)
        conveyorController_->carConstructor->ShowDetail(nameDetail);
    // Cancels Vanish, or a clone picked up again within its 5 s would be destroyed in the hand. It
    // comes last because the caller may be TakeDelay, itself one of these routines.
    StopRoutines();
}

void CarPartsConveer::DropElement(Vec3 force, Vec3 startDropPos) {
    object->Get<Collider>()->SetEnabled(true);
    object->GetOrAdd<RigidBody>()->SetMass(kMass);
    ThrowItem(*object, startDropPos, kDropRise, force);
    if (!storage && conveyorController_->carConstructor)
        conveyorController_->carConstructor->OffDetail(nameDetail);
    if (clone) StartRoutine(Vanish());
}

Routine CarPartsConveer::Vanish() {
    co_await Seconds(kLifeOnTheFloor);
    object->Destroy();
}

void CarPartsConveer::DestroyNow() {
    if (const Ref<CarConveerConstructor> table = storage ? nullptr : conveyorController_->carConstructor) {
        // Fitting comes first, as OffDetail clears currentPart and would leave nothing to fit.
        // Afterwards OffDetail skips the fitted row and hides just the ghosts left over, such as
        // those of the other wheels.
        table->SetupCurrentDetail();
        table->OffDetail(nameDetail);
    }
    object->Destroy();
}
