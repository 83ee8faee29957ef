/*
 * Keeps track of what the player holds and moves it into the hand, onto a car or back into the
 * world. Taking stores the reference first and then calls Hold, which ends in ShowHands, where
 * busyHand is worked out from those references. Fitting a body part or a single line part needs a
 * TuningManager flag, and Disarm clears both flags once something has left the hand. SetupCooldown
 * starts a pause in which taking a body part, fitting and dropping are refused.
 */
#include "game/player/player_detail.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/tutorial/hints_controller.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/hand_tools.h"
#include "game/player/player_controller.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/tuning/tuning_manager.h"

namespace {

constexpr float kLiftTime = 0.4f; // seconds
constexpr float kThrowSpeed = 4;  // m/s
constexpr float kGuideWidth = 0.4f;
// Added to the part's own attachOffset, so a body part is held 0.3 further along z than the offset
// says.
constexpr Vec3 kBodyPartReach{0, 0, 0.3f};
constexpr Vec3 kSprayPosition{0.2599984f, -0.17f, 0.01000327f}, kSprayAngles{-6.4f, -11.2f, 0};
constexpr Vec3 kWrenchPosition{0.25f, 0.4f, -0.194f}, kWrenchAngles{131.971f, 150.315f, -85.20801f};
constexpr Vec3 kTorchDown{0, 90, 62.8f}, kTorchUp{0, 90, 23.16f};
constexpr float kTorchBeat = 0.5f; // seconds

// Does nothing but last. CanInteract reads the handle of this routine to tell whether the cooldown
// still runs.
Routine Pause(float seconds) { co_await Seconds(seconds); }

} // namespace

void PlayerDetail::OnInit() {
    playerRoot_ = object->Get<PlayerRoot>();
    // DrawGuideLine is given points of the world, so the line must not be placed relative to its
    // object.
    lineRenderer->worldSpace = true;
    lineRenderer->startWidth = lineRenderer->endWidth = kGuideWidth;
    lineRenderer->points.resize(2);
    StatusLineRender(false);
}

void PlayerDetail::OnStart() {
    playerRoot_->playerEnterExit->OnEnterCarStart += {this, &PlayerDetail::EnterCarHandle};
    const UiManager& ui = *Linker::instance()->uiManager;
    ui.dropBtn->clicked += {this, &PlayerDetail::DropDetailCar};
    ui.detachBtn->clicked += {playerRoot_->playerController, &PlayerController::DetachElement};
}

void PlayerDetail::OnFrame() {
    if (Input::Pressed(Key::F) && TuningManager::detailSetup()) SetupDetailCar();
    // Without the test of busyHand, pressing G with empty hands would still start a cooldown in
    // DropDetailCar.
    if (Input::Pressed(Key::G) && playerRoot_->busyHand) DropDetailCar();
}

// After the tutorial has had its say, since a carried part comes first.
void PlayerDetail::OnAfterFrame() {
    if (!detail) return;
    // The place on the car is looked up by the name of the object, so renaming a part's object
    // changes what is found.
    const Vec3 ghost = detail->carElement->constructorCar->PosDetail(detail->object->name);
    DrawGuideLine(detail->meshRenderer->WorldBounds().Center(), ghost);
    Linker::instance()->pointTutorial->SetPosition(ghost);
}

void PlayerDetail::StatusLineRender(bool status) { lineRenderer->object->SetActive(status); }
void PlayerDetail::DrawGuideLine(Vec3 from, Vec3 to) { lineRenderer->points = {from, to}; }
void PlayerDetail::PlaySetupSound() { Linker::instance()->audioSource->PlayOnce(setupSound); }

void PlayerDetail::SetupCooldown() {
    // The old pause is stopped, so the full time counts from the latest call. With a cooldown of
    // 0.5 s and calls at 0 s and 0.3 s, the hands are ready at 0.8 s.
    cooldown_.Stop();
    cooldown_ = StartRoutine(Pause(setupDetailCooldown));
}

// Tweens still running on the item are killed first, or they would pull against the two started
// here. The parent is set before those, as both targets are local to handPoint. The caller must
// have stored the item in its field already, since ShowHands reads the fields.
void PlayerDetail::Hold(Ref<Object> item, Vec3 position, Vec3 angles) {
    Tweens::KillAll(item);
    item->SetParent(handPoint);
    Tweens::MoveLocal(item, position, kLiftTime);
    Tweens::RotateLocal(item, Euler(angles), kLiftTime);
    ShowHands();
}

// Crates can be held together with something else, so the hands are free only when all is gone.
void PlayerDetail::ShowHands() {
    // Has to run after a change to any of these fields, or busyHand and the drop button no longer
    // match what is held.
    playerRoot_->busyHand = detail || spray_ || wrench_ || carParts || !storageParts.empty();
    Linker::instance()->uiManager->DropBtnStatus(playerRoot_->busyHand);
}

void PlayerDetail::Disarm() {
    // Both flags go together, so that one armed for the last item cannot let the next be fitted.
    TuningManager::detailSetup() = TuningManager::carPartsSetup() = false;
    Linker::instance()->uiManager->SetupBtnStatus(false);
}

void PlayerDetail::TakeDetailCar(Ref<RootElement> part) {
    // Refused without a sign during a cooldown. TakeSpray and TakeWrench make no such check and
    // start no cooldown.
    if (!CanInteract()) return;
    detail = part;
    AnalyticsCollector::SaveAnalytics("Take_Detal_" + part->key);
    Hold(part->object, part->carElement->attachOffset + kBodyPartReach, part->carElement->attachRot);
    part->carElement->TakeDetailCar();
    SetupCooldown();
}

void PlayerDetail::TakeSpray(Ref<SprayCan> spray) {
    spray_ = spray;
    Hold(spray->object, kSprayPosition, kSprayAngles);
    Linker::instance()->uiManager->SprayPanelStatus(true);
}

void PlayerDetail::TakeWrench(Ref<Wrench> wrench) {
    wrench_ = wrench;
    Hold(wrench->object, kWrenchPosition, kWrenchAngles);
}

void PlayerDetail::SetupDetailCar() {
    if (!CanInteract()) return;
    // A body part needs its flag and comes first. Crates need no flag, while a single line part
    // without carPartsSetup stays in the hand.
    if (detail && TuningManager::detailSetup()) FitBodyPart();
    else if (carParts && carParts->storage) UnloadCrates();
    else if (carParts && TuningManager::carPartsSetup()) FitLinePart();
    SetupCooldown();
}

void PlayerDetail::FitBodyPart() {
    const Linker& linker = *Linker::instance();
    // The field is cleared by LetGoOf, not here. The copy still names the part if that happens
    // during Setup.
    const Ref<RootElement> part = detail;
    part->carElement->Setup();
    part->carElement->ShowIcon();
    linker.gameController->CollectCountInstall();
    PlaySetupSound();
    // The hints move on only if the fitted part is the one they are asking for; parts fitted out
    // of turn leave them where they are.
    if (linker.hintController && linker.hintController->CurrentDetail(part)) {
        linker.hintController->NextHint();
        if (part->hintHelper) part->hintHelper->object->SetActive(false);
    }
    AnalyticsCollector::SaveAnalytics("Set_Detal_In_Car" + part->key);
}

void PlayerDetail::LetGoOf(const RootElement& part) {
    if (detail.Get() != &part) return;
    detail = nullptr;
    StatusLineRender(false);
    Disarm();
    ShowHands();
}

void PlayerDetail::DropDetailCar() {
    if (!CanInteract()) return;
    const Vec3 force = object->Forward() * kThrowSpeed;
    // One kind goes per call. With a spray can and crates in hand, the first call drops the can,
    // ShowHands keeps busyHand true for the crates, and a second call after the cooldown drops
    // those.
    if (detail) {
        DropBodyPart(force);
    } else if (spray_) {
        std::exchange(spray_, nullptr)->DropSpray(force, object->Position());
        Linker::instance()->uiManager->SprayPanelStatus(false);
    } else if (wrench_) {
        std::exchange(wrench_, nullptr)->DropWrench(force, object->Position());
        // The controller offers repairs by this flag, so it has to fall together with wrench_.
        playerRoot_->playerController->wrenchInHand = false;
    } else if (carParts) {
        DropLineItems(force);
    }
    Disarm();
    ShowHands();
    SetupCooldown();
}

void PlayerDetail::DropBodyPart(Vec3 force) {
    AnalyticsCollector::SaveAnalytics("Drop_Detal" + detail->key);
    detail->carElement->DropDetailCar(force, *object);
    // This sets detail to null, so the log and the throw, which both read it, have to come before.
    LetGoOf(*detail);
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) tutorial->UpdateHintLine();
}

void PlayerDetail::EnterCarHandle() {
    DropDetailCar();
    // Switched off in any case: a cooldown refuses the drop altogether, and ShowHands keeps the
    // button on while something is still held.
    Linker::instance()->uiManager->DropBtnStatus(false);
}

void PlayerDetail::WeldActivate() {
    // A swing still under way is killed, so that two never turn the torch at once. The new one
    // goes down until 0.5 s, rests until 1 s and comes up until 1.5 s, and only then does the
    // effect stop emitting.
    swing_.Kill();
    Linker::instance()->audioSource->PlayOnce(weldingSound);
    orbEffectWelding->emitting = true;
    swing_ = TweenSequence(weld)
                 .Then(Tweens::RotateLocal(weld, Euler(kTorchDown), kTorchBeat))
                 .Pause(kTorchBeat)
                 .Then(Tweens::RotateLocal(weld, Euler(kTorchUp), kTorchBeat))
                 .OnComplete({this, [this] { orbEffectWelding->emitting = false; }});
}
