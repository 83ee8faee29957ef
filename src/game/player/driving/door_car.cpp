/*
 * Turns a car door on its hinge with a timed tween, and holds the triggers and the button through
 * which the player works doors and cars. One turn runs at a time: Turn refuses a second, while
 * TurnWhenFree keeps it for EndTurn to start. A door on a loose part also has its joint switched
 * off while it is turning or open, and attaching or detaching the part drops it back to closed at
 * once.
 */
#include "game/player/driving/door_car.h"

#include "engine/audio/audio_source.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/detachable_part.h"
#include "game/workshop/cars/root_element.h"
#include "kits/touch/look_pad.h"

namespace {

constexpr float kTurnTime = 1; // seconds
constexpr float kVolume = 0.75f;

} // namespace

void DoorCar::OnInit() {
    carElement_ = object->Get<CarElement>();
    carElement_->OnAttach += {this, &DoorCar::Shut};
    carElement_->OnDetach += {this, &DoorCar::Shut};
    audioSource_ = object->Add<AudioSource>();
    audioSource_->volume = kVolume;
}

void DoorCar::Loosened() {
    // A part that comes loose with the door open or turning missed the call in Turn, so its joint
    // is put to rest here.
    if (opened_ || actionRunning_) FollowHinge(true);
}

void DoorCar::Turn(bool open) {
    // The installed test comes first, so a refused call on a detached door does not leave
    // actionRunning_ set.
    if (!carElement_->installed || std::exchange(actionRunning_, true)) return;
    opened_ = open;
    if (open) FollowHinge(true);
    if (open) audioSource_->PlayOnce(openSound);
    Tweens::RotateLocal(target, open ? Euler(openRot) : Quat(), kTurnTime)
        .OnComplete({this, &DoorCar::EndTurn});
}

void DoorCar::TurnWhenFree(bool open) {
    // Only the latest request is kept. If shutting is asked for 0.5 s into opening, the door opens
    // fully at 1 s and is shut at 2 s.
    if (actionRunning_) next_ = open;
    else Turn(open);
}

void DoorCar::EndTurn() {
    // Cleared before the waiting turn starts below, or Turn would refuse it.
    actionRunning_ = false;
    // The joint takes hold again only here, once a closing door has reached its place, not when it
    // begins to close.
    FollowHinge(opened_);
    if (!opened_) audioSource_->PlayOnce(closeSound);
    // Emptied before the turn starts, so that a request is carried out once.
    if (const std::optional<bool> next = std::exchange(next_, std::nullopt)) Turn(*next);
}

// A loose part hangs on its joint and would not turn with the hinge; held to the hinge it would drag the car
// by that joint, so the joint rests while the door is open. A joint that has rested since it was made takes
// its hanging pose where it first holds, at the closed place.
void DoorCar::FollowHinge(bool follow) {
    const Ref<DetachablePart> part = carElement_->rootElement->detachablePart;
    if (!part || !part->Loose()) return;
    part->Rigid()->SetKinematic(follow);
    part->GetJoint()->SetEnabled(!follow);
}

void DoorCar::Shut() {
    // The running tween has to go first, or it would go on turning the target after the reset.
    Tweens::KillAll(target);
    target->SetLocalRotation({});
    opened_ = actionRunning_ = false;
    // A turn still waiting is dropped too, so it cannot start after a later one ends.
    next_.reset();
}

void DoorCar::OfferAction(bool offered) {
    if (!carElement_->installed) return;
    UiManager& ui = *Linker::instance()->uiManager;
    ui.ActionBtnStatus(offered);
    ui.ClearActionButton();
    if (offered) ui.actionBtn->clicked += {this, &DoorCar::DoorStatus};
}

void CarButton::OnEnable() { object->SetLayer(GameLayer::kCarButton); }

void CarButton::Clicked(Vec2 screenPoint) {
    // A touch on a canvas object is left to that object, unless it is the look pad, through which
    // the car can still be clicked.
    if (const Ref<Object> touched = Canvas::HitTest(screenPoint); touched && !touched->Get<LookPad>()) return;
    // On a dealer's car the button leaves the door alone but still passes the click to
    // carEnterExit.
    if (door && !dealerCar) door->DoorStatus();
    if (carEnterExit) carEnterExit->StatusCarEnter();
}

void DoorTrigger::OnEnable() { object->SetLayer(GameLayer::kZone); }

void DoorTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) door->ActionDoorEnter();
}

void DoorTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) door->ActionDoorExit();
}

void CarDealerTrigger::OnEnable() { object->SetLayer(GameLayer::kZone); }

void CarDealerTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Show(true);
}

void CarDealerTrigger::Show(bool shown) {
    for (const Ref<Object>& each : icon) ShowIfPresent(each, shown);
}
