/*
 * Runs several kinds of doors, from one that keeps its state in the preferences to one that just
 * follows its trigger. GarageDoors holds open_ and moves by an animator or by tweens; ShealdDoor
 * works such a door through the HUD's action button and mirrors it by the events OnAutoOpenDoor
 * and OnCloused. GarageDoor opens once, by key or by the same button. That button is shared, so
 * whoever offers it first clears the handlers left by others.
 */
#include "game/core/doors/garage_doors.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/core/tutorial/tutorial.h"

namespace {

constexpr float kSwingTime = 1; // seconds
constexpr float kVolume = 0.4f;

} // namespace

void GarageDoors::OnInit() {
    // Taken before OnStart can swing the leaf open, or Close would return it to the open pose.
    if (target) closed_ = target->LocalPose();
}

// The walk-in trigger stays on, as it does after an opening in this run: the open door pays it no heed, and
// switched on again at a close it would take a player who stands in it for one who walks in.
void GarageDoors::OnStart() {
    if (!WasOpened()) return;
    // Goes past Open, which would move the tutorial on again; the event still lets a listening
    // ShealdDoor hide its board.
    OnAutoOpenDoor();
    Swing(true);
    ShowIfPresent(triggerZone, false);
}

void GarageDoors::OnFrame() {
    if (Input::Pressed(Key::F)) StatusDoor();
}

// An open door does not open again, which would count as the tutorial's next door.
void GarageDoors::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && !open_) OpenAutoDoor();
}

bool GarageDoors::WasOpened() const { return Prefs::GetInt(PrefKey()) == 1; }

void GarageDoors::Open() {
    // Close leaves this key alone, so a door that was last shut still starts open in the next run.
    Prefs::SetInt(PrefKey(), 1);
    Prefs::Save(); // together with what the tutorial saves
    if (isTutorial) Linker::instance()->tutorial->NextTutorial();
    Swing(true);
}

void GarageDoors::Close() {
    OnCloused();
    Swing(false);
    triggerCollider->SetEnabled(true);
}

void GarageDoors::StatusDoor() {
    PlaySound();
    if (open_) Close();
    else Open();
}

void GarageDoors::OpenAutoDoor() {
    ShowIfPresent(triggerZone, false);
    OnAutoOpenDoor();
    Open();
}

void GarageDoors::PlaySound() {
    if (audioEffect) Linker::instance()->audioSource->PlayOnce(audioEffect, kVolume);
}

void GarageDoors::Swing(bool open) {
    open_ = open;
    if (animDoor) {
        animDoor->Play(open ? "Open" : "Close");
        return;
    }
    const Pose pose = open ? Pose{posDataOpen, Euler(rotDataOpen)} : closed_;
    // While it moves, the leaf is a trigger and so passes through bodies instead of pushing them.
    // Both tweens last kSwingTime, so the end of the turn makes it solid for both.
    targetCollider->SetTrigger(true);
    Tweens::KillAll(target);
    Tweens::MoveLocal(target, pose.position, kSwingTime);
    Tweens::RotateLocal(target, pose.rotation, kSwingTime).OnComplete({this, [this] {
                                                                           targetCollider->SetTrigger(false);
                                                                       }});
}

namespace Game {

void ShealdDoor::Listen(bool on) {
    if (!door) return;
    door->OnAutoOpenDoor.Subscribe(on, {this, &ShealdDoor::OpenDoor});
    door->OnCloused.Subscribe(on, {this, &ShealdDoor::ClouseDoor});
}

void ShealdDoor::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !door->object->Active()) return;
    UiManager& ui = *Linker::instance()->uiManager;
    // Without this, a second entry would add a second handler, and one click would open the door
    // and shut it again.
    ui.ClearActionButton();
    ui.ActionBtnStatus(true);
    ui.actionBtn->clicked += {this, &ShealdDoor::StatusDoor};
}

void ShealdDoor::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) HideIcon();
}

void ShealdDoor::StatusDoor() {
    HideIcon();
    door->StatusDoor();
    // Needed for opening, since Open raises no event; Close has already shown the board through
    // OnCloused.
    Show(door->IsOpen());
}

void ShealdDoor::HideIcon() { Linker::instance()->uiManager->ActionBtnStatus(false); }

void ShealdDoor::Show(bool open) {
    doorGadsme->SetActive(!open);
    if (anim) anim->SetBool("IsOpen", open);
}

} // namespace Game

void GarageDoor::OnStart() { MessageUI->SetActive(false); }

void GarageDoor::OnTriggerEnter(Collider& other) {
    allowOpen = true;
    if (!opened) MessageUI->SetActive(true);
    if (IsPlayer(other)) OfferButton(!opened);
}

void GarageDoor::OnTriggerExit(Collider& other) {
    allowOpen = false;
    if (!opened) MessageUI->SetActive(false);
    if (IsPlayer(other)) OfferButton(false);
}

void GarageDoor::OnFrame() {
    if (allowOpen && Input::Pressed(Key::E)) Open();
}

void GarageDoor::Open() {
    // E and the button both lead here, so a second call must not restart the clip.
    if (opened) return;
    opened = true;
    MessageUI->SetActive(false);
    OfferButton(false);
    object->Get<Animator>()->Play("Open");
}

void GarageDoor::OfferButton(bool offered) {
    if (std::exchange(offersButton_, offered) == offered) return; // The button may be someone else's now.
    UiManager& ui = *Linker::instance()->uiManager;
    ui.ClearActionButton();
    ui.ActionBtnStatus(offered);
    if (offered) ui.actionBtn->clicked += {this, &GarageDoor::Open};
}

void GarageDoor2::Swing(bool open) {
    // Several bodies can enter; only a change of state plays a clip.
    if (std::exchange(opened, open) != open) object->Get<Animator>()->Play(open ? "Open" : "Close");
}
