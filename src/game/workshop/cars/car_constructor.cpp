/*
 * Finds parts by object name in a table whose rows also index the ghosts and the ready poses, so
 * the lists have to keep the same order and length. Showing and fitting work on the first row with
 * a name, hiding on every such row, and the pose lookups on the last. Fitting copies the place of
 * the ghost to the part, settles its colliders and rigid body, then has the part save itself. The
 * caller must have marked the part as installed before that. The rest switches icons, closes doors
 * and puts loose parts back.
 */
#include "game/workshop/cars/car_constructor.h"

#include "engine/physics/rigid_body.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/driving/door_car.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/detachable_part.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/ghost_look.h"
#include "game/workshop/tuning/tuning_manager.h"

namespace {

// Only the sideways offset of the ghost is kept. A ghost at (0.8, 0.1, 0.3) in the space of the
// wheel's parent puts the wheel at (0.8, 0, 0), so height and fore-aft position come from that
// parent.
void MountWheel(RootElement& wheel, const Object& ghost) {
    wheel.object->SetParent(wheel.wheelParent);
    wheel.object->SetLocalPose({{wheel.wheelParent->PointToLocal(ghost.Position()).x, 0, 0}, {}});
    wheel.wheelCollider->SetActive(true);
}

// The parent is set first because the scale and pose copied from the ghost are local, and mean the
// same only under the ghost's own parent.
void MountPart(RootElement& part, const Object& ghost) {
    part.object->SetParent(ghost.Parent());
    part.object->SetLocalScale(ghost.LocalScale());
    part.object->SetLocalPose(ghost.LocalPose());
}

} // namespace

void CarConstructor::OnInit() { carRoot = object->Get<RootCar>(); }

void CarConstructor::OnStart() {
    for (const Ref<RootElement>& ghost : *detailsDuplicate) ghost->object->SetLayer(GameLayer::kGhost);
}

// Names may repeat. With the same name in rows 2 and 5 this gives 2 and LastRow gives 5.
std::optional<std::size_t> CarConstructor::FirstRow(std::string_view name) const {
    for (std::size_t row = 0; row < constructorData.size(); ++row) {
        if (constructorData[row].detailCar->object->name == name) return row;
    }
    return std::nullopt;
}

std::optional<std::size_t> CarConstructor::LastRow(std::string_view name) const {
    // The test comes before the decrement, so the body sees size - 1 down to 0, and an empty table
    // never enters it.
    for (std::size_t row = constructorData.size(); row-- > 0;) {
        if (constructorData[row].detailCar->object->name == name) return row;
    }
    return std::nullopt;
}

void CarConstructor::SetupCurrentDetail(std::string_view nameDetail) {
    const std::optional<std::size_t> row = FirstRow(nameDetail);
    if (!row) return;
    Object& ghost = *(*detailsDuplicate)[*row]->object;
    ghost.SetActive(false);

    const Ref<RootElement> listed = constructorData[*row].detailCar;
    // Variants for one slot share its row, so the listed part may not be the one in hand.
    // CarElement::Setup stores the variant in tunedRootElement just before it calls this; when
    // none is stored, the listed part is fitted.
    RootElement& part = listed->carElement->tuningElement && tunedRootElement ? *tunedRootElement : *listed;
    CarElement& element = *part.carElement;
    if (element.wheel) MountWheel(part, ghost);
    else MountPart(part, ghost);

    part.colliderElement->SetTrigger(element.wheel || element.ignoreCollider);
    // Undoes what taking the part did to its extra colliders, which are triggers while it is
    // carried.
    for (const Ref<Collider>& collider : part.anotherColliders) collider->SetTrigger(false);
    // Without a body of its own the part moves as one with the car. The reference is cleared too,
    // as SetupRigidbody adds a new body only when it finds null. A detachable part keeps its body
    // for the DetachablePart that is added next.
    if (!element.detachable && part.rigidbodyElement)
        std::exchange(part.rigidbodyElement, nullptr)->Destroy();
    part.object->SetActive(true);
    element.SaveInfo();
    element.ShowBoundDetails();
    TuningManager::SetupDetailAction();
}

void CarConstructor::ShowCurrentDetail(std::string_view nameDetail) {
    const std::optional<std::size_t> row = FirstRow(nameDetail);
    if (!row) return;
    (*detailsDuplicate)[*row]->object->SetActive(true);
    GhostLook::Wear(*(*detailsDuplicate)[*row]->meshRenderer, *testMaterial);
    Linker::instance()->playerRoot->playerDetail->StatusLineRender(true);
}

// Goes through every row, so that no ghost of a repeated name is left showing.
void CarConstructor::OffShowCurrentDetail(std::string_view nameDetail) {
    for (std::size_t row = 0; row < constructorData.size(); ++row) {
        if (constructorData[row].detailCar->object->name == nameDetail)
            (*detailsDuplicate)[row]->object->SetActive(false);
    }
}

// Measures the ghost's mesh, since an object's origin need not lie in the middle of what is seen.
// An unknown name gives the zero vector.
Vec3 CarConstructor::PosDetail(std::string_view nameDetail) const {
    const std::optional<std::size_t> row = LastRow(nameDetail);
    return row ? (*detailsDuplicate)[*row]->meshRenderer->WorldBounds().Center() : Vec3();
}

// Uses the same row choice as RevertRotLocal, so position and rotation belong together.
Vec3 CarConstructor::RevertPosLocal(std::string_view nameDetail) const {
    const std::optional<std::size_t> row = LastRow(nameDetail);
    return row ? posDataDetailReady[*row] : Vec3();
}

Quat CarConstructor::RevertRotLocal(std::string_view nameDetail) const {
    const std::optional<std::size_t> row = LastRow(nameDetail);
    return row ? rotDataDetailReady[*row] : Quat();
}

void CarConstructor::ShowIcons(const std::vector<Ref<Object>>& icons, bool shown) {
    for (const Ref<Object>& icon : icons) {
        if (icon && icon->IsWithin(*object)) icon->SetActive(shown);
    }
}

void CarConstructor::StatusHood(bool status) {
    ShowIcons({hoodIcon}, status);
    ShowIcons(hoodTuningIcons, status);
}

// The six single icons are hidden even when they have left the car with their part; the hood
// tuning icons are hidden only while they are within it.
void CarConstructor::OffAllIcons() {
    for (const Ref<Object>& icon :
         {leftDoorIcon, rightDoorIcon, leftDoorRearIcon, rightDoorRearIcon, hoodIcon, trunkIcon})
        ShowIfPresent(icon, false);
    ShowIcons(hoodTuningIcons, false);
}

void CarConstructor::CloseDoor() {
    for (const ConstructorData& row : constructorData) {
        if (const Ref<DoorCar> door = row.detailCar->object->Get<DoorCar>(); door && door->doorCar)
            door->CloseDoor();
    }
}

void CarConstructor::RepairCar() {
    // Lock restores place and tightness but leaves the strength of the part as it was.
    for (const Ref<DetachablePart>& part : object->GetAllInChildren<DetachablePart>()) part->Lock();
}

void CarConstructor::RepairDetail(MeshRenderer& mesh) { VehicleDamage::RepairMesh(mesh); }

void TriggerActivator::OnEnable() { object->SetLayer(GameLayer::kZone); }

void TriggerActivator::Show(const Collider& other, bool shown) {
    // The flags are independent, so one zone can serve several groups of icons.
    if (!IsPlayer(other)) return;
    if (doorLeft) carConstructor->StatusDoorLeft(shown);
    if (doorRight) carConstructor->StatusDoorRight(shown);
    if (trunk) carConstructor->StatusTrunk(shown);
    if (hood) carConstructor->StatusHood(shown);
}
