/*
 * Moves a part between lying loose, being carried and being fitted, and keeps its layer,
 * colliders, rigid body and save entry in step. At the start a part is either fitted after a short
 * delay or left loose. ActionElement hands it to the player, DropDetailCar throws it back into the
 * world, and Setup fits it. Setup works through the CarConstructor, which calls back here to save
 * the part and show its bound objects. Uninstall reverses the fitted state, and must run before
 * the part counts as free again.
 */
#include "game/workshop/cars/car_element.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/outline.h"
#include "engine/render/particle_emitter.h"
#include "engine/storage/save_file.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/core/tutorial/hints_controller.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/loose_item.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/detachable_part.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_car.h"
#include "kits/translation/translated_label.h"
#include "kits/vehicle/vehicle.h"

namespace {

constexpr float kMass = 15;
constexpr float kRestoreDelay = 0.4f, kWheelDelay = 0.2f, kIconDelay = 1; // seconds
constexpr float kDropRise = 2;                                            // m

PlayerRoot& ThePlayer() { return *Linker::instance()->playerRoot; }

} // namespace

void CarElement::OnInit() {
    rootElement = object->Get<RootElement>();
    // Added here so that the delayed Setup and SetupWheelPos find a body to work on.
    rootElement->rigidbodyElement = object->Add<RigidBody>(kMass);
    rootElement->rigidbodyElement->continuous = true;
    constructorCar = Linker::instance()->GetCarInfo(id).carConstructor;
    outline_ = object->Get<Outline>();
}

void CarElement::OnStart() {
    object->SetLayer(GameLayer::kDefault);
    // Only the presence of the key counts, not its value, which is why removal deletes the entry.
    // In the menu every part is fitted, whatever the save holds.
    if (automaticInstalled || Linker::instance()->menu || SaveFile::Has(SaveKey())) {
        CallAfter(kRestoreDelay, {this, &CarElement::Setup});
        return;
    }
    Advertise(true);
    if (wheel) CallAfter(kWheelDelay, {this, &CarElement::SetupWheelPos});
}

void CarElement::OnFrame() {
    if (!installed && Input::Pressed(Key::Z)) Setup();
}

void CarElement::SetupWheelPos() {
    // The wheel may have been fitted or picked up during the delay, and must not be pulled back to
    // its resting place.
    if (installed || object->Layer() == GameLayer::kCarried) return;
    object->SetParent(constructorCar->detailsParent);
    object->SetLocalPose(
        {constructorCar->RevertPosLocal(object->name), constructorCar->RevertRotLocal(object->name)});
    // The body has been free to move since the start, and would carry that speed on from the new
    // pose.
    rootElement->rigidbodyElement->SetVelocity({});
    rootElement->wheelCollider->SetActive(false);
}

void CarElement::Setup() {
    // Setup can be asked for twice, as when a delayed restore comes after the part is already on
    // the car.
    if (installed) return;
    const Linker& linker = *Linker::instance();
    // A tween that is still running could move the part away from its mounted pose.
    Tweens::KillAll(object);
    Advertise(false);
    // Set before SetupCurrentDetail, which saves this value.
    installed = true;
    // Also when it is restored from the save, or the names of fitted parts would hang over the car.
    if (rootElement->hintHelper) rootElement->hintHelper->object->SetActive(false);
    object->SetLayer(GameLayer::kDefault);
    // Must come before the mounting, which destroys the body of a part that is not detachable.
    rootElement->rigidbodyElement->SetKinematic(true);
    if (tuningElement) constructorCar->tunedRootElement = rootElement;
    constructorCar->SetupCurrentDetail(object->name);
    // Comes after the mounting, because DetachablePart records the local pose it starts with as
    // the one to return to.
    if (detachable) AddLooseningJoint();

    if (linker.playerRoot) linker.playerRoot->playerDetail->LetGoOf(*rootElement);
    if (linker.tutorial) linker.tutorial->SetupDetailCar(*this);
    if (wheel && !linker.menu) constructorCar->tuningCar->SetCamberDetailSetup();
    OnAttach();
}

void CarElement::AddLooseningJoint() {
    const Ref<DetachablePart> part = object->Add<DetachablePart>();
    rootElement->detachablePart = part;
    part->rootElement = rootElement;
    // Makes the joint follow the element's own data instead of jointProperties.
    part->manual = true;
    part->SetupPartType(*this);
    constructorCar->carRoot->carController->damage->looseParts.push_back(part);
}

// A loose part needs only a player on foot with free hands who can interact. A fitted one must
// also be removable, and its connected part, where that matters, must be off the car first.
bool CarElement::CanBeTaken() const {
    const PlayerRoot& player = ThePlayer();
    if (player.busyHand || player.inCar || !player.playerDetail->CanInteract()) return false;
    return !installed || (isCanDetachDetal && !(IsNeedCheackConnectedDetal && connectedDetal->installed));
}

void CarElement::ActionElement() {
    if (!CanBeTaken()) return;
    // A variant leaves its slot first, or it would find that taken and show no ghost.
    if (installed && tuningElement) Uninstall();
    ThePlayer().playerDetail->TakeDetailCar(rootElement);
    Linker::instance()->uiManager->descriptionText->object->SetActive(false);
    // Fitting may have destroyed the body, so it is made again before the part is carried.
    SetupRigidbody();
    // A variant is no longer installed by now, so it does not go through Uninstall a second time.
    if (installed) DetachDetail();
    // Mounting copied the ghost's scale. X is set to -1, not negated, so taking the part again
    // does not flip it back.
    if (mirrorX) object->SetLocalScale({-1, object->LocalScale().y, object->LocalScale().z});
}

void CarElement::TakeDetailCar() {
    Advertise(false);
    object->SetLayer(GameLayer::kCarried);
    if (!tuningElement || constructorCar->tuningCar->CheckTuningAvailable(*this))
        constructorCar->ShowCurrentDetail(object->name);
    if (rootElement->hintHelper) rootElement->hintHelper->object->SetActive(false);
    SetExtrasSolid(false);
}

void CarElement::SetupRigidbody() {
    // A reference to the field, so that a newly added body is stored in the root element.
    Ref<RigidBody>& body = rootElement->rigidbodyElement;
    if (!body) body = object->Add<RigidBody>(kMass);
    body->continuous = true;
    body->SetKinematic(true);
    body->SetEnabled(true);
    rootElement->colliderElement->SetTrigger(true);
}

void CarElement::DetachDetail() {
    Advertise(true);
    if (wheel) rootElement->wheelCollider->SetActive(false);
    object->SetLayer(GameLayer::kCarried);
    Linker::instance()->uiManager->ActionBtnStatus(false);
    Uninstall();
}

void CarElement::Uninstall() {
    installed = false;
    // Stops an icon that is still waiting to appear, which would otherwise show on a part that is
    // off the car.
    timeTween_.Kill();
    DeleteJoint();
    DeleteSaveInfo();
    ThePlayer().playerDetail->PlaySetupSound();
    ShowIfPresent(rootElement->iconInteractive, false);
    // Raised last, so listeners find the part uninstalled, its joint gone and its save entry
    // deleted.
    OnDetach();
}

void CarElement::DeleteJoint() {
    // A part that was never given a joint component is left as it is.
    if (const Ref<DetachablePart> part = std::exchange(rootElement->detachablePart, nullptr)) part->Remove();
}

void CarElement::DropDetailCar(Vec3 force, const Object& dromPositon) {
    Advertise(true);
    constructorCar->OffShowCurrentDetail(object->name);
    rootElement->colliderElement->SetTrigger(false);
    // The colliders turn solid before the throw, so that the part can land on things.
    SetExtrasSolid(true);
    ThrowItem(*object, dromPositon.Position(), kDropRise, force);

    const Ref<HintsController> hints = Linker::instance()->hintController;
    // The hint returns only if this is the part that the hints now point to.
    if (rootElement->hintHelper && hints && hints->CurrentDetail(rootElement))
        rootElement->hintHelper->object->SetActive(true);
}

void CarElement::ShowIcon() {
    const Ref<Object> icon = rootElement->iconInteractive;
    // Runs on unscaled time, so the second passes even while the game is slowed or paused.
    // Uninstall cancels it.
    if (icon)
        timeTween_ = TweenSequence(icon).Pause(kIconDelay).Call([icon] { icon->SetActive(true); }).Unscaled();
}

void CarElement::OnMouseEnterDetail() {
    if (ThePlayer().busyHand || ThePlayer().inCar) return;
    Label& description = *Linker::instance()->uiManager->descriptionText;
    description.object->SetActive(true);
    TranslatedLabel::Bind(description, rootElement->key);
}

// Key "Door" on car 2 gives "InstalledDoor2". Parts that share both key and id share one entry.
std::string CarElement::SaveKey() const { return fmt::format("Installed{}{}", rootElement->key, id); }

void CarElement::SaveInfo() {
    // The menu fits every part, and saving there would record parts that the player never fitted.
    if (!Linker::instance()->menu) SaveFile::Save(SaveKey(), installed);
}

void CarElement::DeleteSaveInfo() { SaveFile::Delete(SaveKey()); }

void CarElement::ShowBoundDetails() {
    for (const Ref<Object>& bound : boundObjects) {
        // They become children of the part, so they leave the car with it.
        bound->SetParent(object);
        bound->SetActive(true);
    }
}

void CarElement::Advertise(bool on) {
    if (outline_) outline_->SetEnabled(on);
    if (helperParticle) helperParticle->emitting = on;
}

void CarElement::SetExtrasSolid(bool solid) {
    for (const Ref<Collider>& collider : rootElement->anotherColliders) collider->SetTrigger(!solid);
}
