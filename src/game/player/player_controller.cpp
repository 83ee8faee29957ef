/*
 * Casts a ray through the middle of the screen in each frame outside a car, sorts what it hits by
 * tag, and keeps the findings in fields that the button handlers read later. The AimAt methods
 * write their verdicts into one Offers value, and Show turns that into HUD calls at the end of the
 * frame. TakeElement, DetachElement and RepairDetail act on the targets already stored and cast no
 * ray of their own. What the hands hold lies in PlayerDetail, while busyHand and inCar come from
 * PlayerRoot.
 */
#include "game/player/player_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/driving/door_car.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/hand_tools.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/car_ready_contol.h"
#include "game/workshop/cars/proto_car_element.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/proto_car_conveer.h"

namespace {

constexpr float kEnterDistance = 3; // m
constexpr float kTakeVolume = 0.7f;

// Another tag gives null, so a caller can assign the result straight to a target field and thereby
// clear what an earlier frame left there.
template <class T>
Ref<T> IfTagged(const Object& object, std::string_view tag) {
    return object.tag == tag ? object.Get<T>() : nullptr;
}

// Disarms the ghost that the eye has left.
template <class Ghost>
void Follow(Ref<Ghost>& current, Ref<Ghost> aimed) {
    // ExitMouse goes out on a change of target, and just to a ghost that is still running. Passing
    // null as aimed disarms the old ghost and forgets it.
    if (current && current != aimed && current->Running()) current->ExitMouse();
    current = aimed;
}

} // namespace

void PlayerController::OnInit() { playerRoot_ = object->Get<PlayerRoot>(); }
void PlayerController::OnStart() {
    // Subscribed here and not in OnInit, because playerEnterExit is filled in by PlayerRoot's own
    // OnInit.
    playerRoot_->playerEnterExit->OnEnterCarStart += {this, &PlayerController::EnterCarHandle};
}

std::optional<RayHit> PlayerController::Cast(Vec2 screenPoint, std::uint32_t layers) const {
    const Ref<Camera> camera = Camera::Main();
    // No main camera counts as a miss, so OnFrame then takes the same path as for an empty view.
    if (!camera) return std::nullopt;
    return Physics::Raycast(camera->ScreenRay(screenPoint), raycastDistance, {layers, true, playerRoot_->rb});
}

void PlayerController::OnFrame() {
    // In a car neither targets nor buttons are refreshed, so the buttons have to be switched off
    // on the way in, which EnterCarHandle does.
    if (playerRoot_->inCar) return;
    Offers offers;
    const Vec2 crosshair = Display::Get().Area().Center();
    // A ghost shows through its car, so it can be aimed at through that too.
    std::optional<RayHit> hit =
        playerRoot_->busyHand ? Cast(crosshair, 1u << GameLayer::kGhost) : std::nullopt;
    // Free hands start here, as the ghost cast is made for busy hands alone. For busy hands this
    // is the second try, after no ghost was hit.
    if (!hit) hit = Cast(crosshair, rayLayer);
    if (hit) {
        const Object& aimed = *hit->collider->object;
        AimAtGhosts(aimed);
        // This has to run before AimAtItems, which looks at whether offers.take still holds a
        // value.
        AimAtBodyPart(aimed, offers);
        AimAtItems(aimed, offers);
        AimAtCar(*hit, offers);
        if (!playerRoot_->busyHand) PassOnTap();
    } else {
        carElement_ = nullptr;
        // A ghost that a bot has fitted takes no part, also while the eye is on nothing; or the part in the
        // hand would go into it.
        if (currentPartProto_ && currentPartProto_->setup) {
            Linker::instance()->uiManager->SetupBtnStatus(false);
            currentPartProto_ = nullptr;
        }
    }
    // Also reached after a miss. The offers are then still at their default of false, which
    // switches the buttons off.
    Show(offers);
}

void PlayerController::Show(const Offers& offers) {
    UiManager& ui = *Linker::instance()->uiManager;
    // While the player is getting into a car, take and detach are shown as off even if they were
    // offered.
    const bool onFoot = !playerRoot_->playerEnterExit->isEnterCar;
    if (offers.take) ui.TakeBtnStatus(*offers.take && onFoot);
    if (offers.detach) ui.DetachBtnStatus(*offers.detach && onFoot);
    if (offers.enter) ui.EnterExitBtnStatus(*offers.enter);
    if (offers.repair) ui.wrenchBtn->object->SetActive(*offers.repair);
    // The text goes when no body part is aimed at, or when it can be neither taken nor detached.
    // Busy hands on a loose body part leave both offers at false, so it is hidden; a part that has
    // to stay on empties both offers, so the text is left alone.
    if (offers.take && offers.detach && (!carElement_ || !(*offers.take || *offers.detach)))
        ui.descriptionText->object->SetActive(false);
}

void PlayerController::AimAtGhosts(const Object& aimed) {
    UiManager& ui = *Linker::instance()->uiManager;
    // A ghost that was fitted under the eye no longer answers to it, but its button has to go.
    const Ref<ProtoCarConveer> lineGhost = IfTagged<ProtoCarConveer>(aimed, Tag::kLinePartGhost);
    if (currentPartProto_ && currentPartProto_ != lineGhost) ui.SetupBtnStatus(false);
    Follow(currentPartProto_, lineGhost);
    // EnterMouse is repeated in each frame that the eye rests on an empty ghost with a line part
    // or crate in hand. If the ghost is filled, or carParts is null, the setup button is switched
    // off instead.
    if (currentPartProto_ && !currentPartProto_->setup && playerRoot_->playerDetail->carParts)
        currentPartProto_->EnterMouse();
    else if (currentPartProto_) ui.SetupBtnStatus(false);

    // One that goes by distance arms itself.
    const Ref<RootElement> carried = playerRoot_->playerDetail->detail;
    const bool byDistance = carried && carried->carElement->distanceCheck;
    // With a part that goes by distance, Follow gets null: the ghost followed before is disarmed
    // once, and from then on the eye arms none.
    Follow(currentDetail_, byDistance ? nullptr : IfTagged<ProtoCarElement>(aimed, Tag::kBodyPartGhost));
    if (currentDetail_) currentDetail_->EnterMouse();
}

void PlayerController::AimAtBodyPart(const Object& aimed, Offers& offers) {
    // The field stays set for a part that cannot come off, which is why DetachElement asks
    // IsCanDetachable again.
    carElement_ = IfTagged<CarElement>(aimed, Tag::kBodyPart);
    if (!carElement_) return;
    // A part that has to stay on says nothing about the part buttons.
    if (carElement_->installed && !carElement_->IsCanDetachable()) {
        offers.take = offers.detach = offers.repair = std::nullopt;
        return;
    }
    carElement_->OnMouseEnterDetail();
    // The conditional picks which offer to set: detach for an installed part, take for a loose
    // one. With busy hands both stay false.
    if (!playerRoot_->busyHand) (carElement_->installed ? offers.detach : offers.take) = true;
    if (!wrenchInHand) return;
    currentRepairMesh_ = carElement_->rootElement->meshRenderer;
    offers.repair = true;
}

void PlayerController::AimAtItems(const Object& aimed, Offers& offers) {
    currentSpray_ = IfTagged<SprayCan>(aimed, Tag::kSprayCan);
    currentWrench_ = IfTagged<Wrench>(aimed, Tag::kWrench);
    currentParts_ = IfTagged<CarPartsConveer>(aimed, Tag::kLinePart);
    const bool item = currentSpray_ || currentWrench_ || currentParts_;
    if (!playerRoot_->busyHand) {
        if (item) offers.take = true;
    } else if (item || offers.take) {
        // Busy hands can add one thing, a crate, and not while a line part that is no crate is
        // being carried. The condition above asks whether offers.take holds a value, not whether
        // it is true, so an offer that AimAtBodyPart emptied stays empty.
        offers.take = currentParts_ && currentParts_->storage && !currentPartsNotStorage_;
    }
}

void PlayerController::AimAtCar(const RayHit& hit, Offers& offers) {
    const Ref<RootCar> car = hit.collider->object->GetInParents<RootCar>();
    // A held wrench makes the hands busy, so this must come before the return for busy hands.
    // Repair needs the tag on the very object that was hit, while entering accepts any object with
    // a RootCar among its parents.
    if (wrenchInHand && hit.collider->object->tag == Tag::kCar) {
        currentRepairBody_ = car;
        offers.repair = true;
    }
    if (playerRoot_->busyHand || !car) return;
    // The car being entered is as good as driven, and is offered no more; the button stays as it was.
    if (playerRoot_->playerEnterExit->isEnterCar) {
        offers.enter = std::nullopt;
        return;
    }
    // Looking at a car with free hands makes it the current one at any distance the ray reaches;
    // the button also needs it within 3 m. A car without a carReadyControl counts as ready.
    Linker::instance()->currentCar = car;
    offers.enter =
        hit.distance <= kEnterDistance && (!car->carReadyControl || car->carReadyControl->IsCarReady());
}

// The ray goes through the place of the touch, not through the crosshair. A touch that meets no
// CarButton leaves the loop running, and the first one that does ends it, so one frame clicks one
// button at most.
void PlayerController::PassOnTap() {
    for (const InputEvent& event : Input::Events()) {
        const Touch* touch = std::get_if<Touch>(&event);
        if (!touch || touch->stage != Touch::Stage::Ended || touch->finger == Touch::kSecondMouseButton)
            continue;
        const std::optional<RayHit> hit = Cast(touch->position, buttonRay);
        if (const Ref<CarButton> button =
                hit ? IfTagged<CarButton>(*hit->collider->object, Tag::kCarButton) : nullptr)
            return button->Clicked(touch->position);
    }
}

void PlayerController::TakeElement() {
    if (playerRoot_->inCar) return;
    if (playerRoot_->busyHand) {
        // With 3 crates in hand a fourth can still be taken; with 4 there is no room. This path
        // returns before the sound and the tutorial call below.
        const bool room = playerRoot_->playerDetail->currentDetailInHand < PlayerDetail::kMostCrates;
        if (currentParts_ && currentParts_->storage && room) currentParts_->TakeElement();
        return;
    }
    PlayTakeSound();
    // One target is acted on per call, and a body part takes precedence over the rest.
    if (carElement_) carElement_->ActionElement();
    else if (currentSpray_) currentSpray_->TakeSpray();
    else if (currentParts_) TakeFromLine();
    else if (currentWrench_) {
        currentWrench_->TakeWrench();
        wrenchInHand = true;
    }
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) tutorial->OffPoint();
}

void PlayerController::TakeFromLine() {
    currentParts_->TakeElement();
    // A crate ends here, because PlayerDetail::TakeCarPartConveer logs crates itself and a second
    // log would count them twice.
    if (currentParts_->storage) return;
    // Kept until the part is dropped or fitted. As long as it is set, AimAtItems offers no crates.
    currentPartsNotStorage_ = currentParts_;
    AnalyticsCollector::TakeConveerDetailLog(currentParts_->AnalyticsName());

    const Ref<Tutorial> tutorial = Linker::instance()->tutorial;
    if (!tutorial) return;
    if (currentParts_->isMotorr()) tutorial->LoadMotorrHint();
    if (currentParts_->isTrans()) tutorial->LoadTransHint();
    if (currentParts_->isWheel()) tutorial->LoadWheelHint();
}

void PlayerController::DetachElement() {
    PlayerDetail& hands = *playerRoot_->playerDetail;
    if (!hands.CanInteract() || !carElement_ || !carElement_->IsCanDetachable()) return;
    if (carElement_->installed) {
        carElement_->ActionElement();
        // Checked after ActionElement, so that the car's readiness is judged by its new state.
        carElement_->constructorCar->object->Get<CarReadyContol>()->CheckCar();
    }
    // TakeDetailCar refuses during a cooldown, so starting it before ActionElement would block a
    // take made from there.
    hands.SetupCooldown();
}

void PlayerController::RepairDetail() {
    // The mesh and the body are the last ones aimed at with the wrench in hand, whereas
    // carElement_ follows the latest frame outside a car.
    if (wrench) wrench->ActivateWrench(currentRepairMesh_, carElement_, currentRepairBody_);
}

// DropLineItems calls this for a part that is no crate. Fitting goes through SetupNotStorage,
// which clears the same field without the sound.
void PlayerController::DropNotStorage() {
    PlayTakeSound();
    currentPartsNotStorage_ = nullptr;
}

void PlayerController::EnterCarHandle() {
    UiManager& ui = *Linker::instance()->uiManager;
    ui.TakeBtnStatus(false);
    ui.DetachBtnStatus(false);
    ui.wrenchBtn->object->SetActive(false);
    ui.descriptionText->object->SetActive(false);
    ui.ActionBtnStatus(false);
}

void PlayerController::PlayTakeSound() {
    Linker::instance()->audioSource->PlayOnce(takeDetalClip, kTakeVolume);
}
