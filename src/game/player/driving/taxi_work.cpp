/*
 * Runs the taxi job as a loop: NewOrder places a passenger and shows a pickup zone, stopping there
 * boards him and shows the drop-off zone, and stopping there pays and schedules the next order.
 * The zones share one base, which waits for the car to stand still and then calls back into
 * TaxiWork. The two indices name the current order and must stay unchanged until it is paid.
 * Leaving the car ends the job at any stage.
 */
#include "game/player/driving/taxi_work.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/core/analytics/time_counters.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/cars/root_element.h"
#include "kits/translation/translated_label.h"

namespace {

constexpr float kStopped = 1; // m/s
constexpr float kZoneDelay = 1, kNextOrderDelay = 1;
constexpr float kFareStep = 5, kFarePerMetre = 4;
constexpr Color kOnDuty{0, 1, 0, 1};

} // namespace

void NpcController::EnterCar() { object->Get<Animator>()->SetBool("EnterCar", true); }

void TaxiTrigger::OnTriggerStay(Collider& other) {
    if (activated_ || other.object->tag != Tag::kCar) return;
    const Ref<RigidBody> body = other.Body();
    // Admits is asked last because a refusal shows an error message, which should not come up for
    // a car that is just driving through.
    if (!body || glm::length(body->Velocity()) >= kStopped || !Admits()) return;
    // Set before the delay, as this is called again and again while the car stands in the zone and
    // would otherwise schedule the work each time.
    activated_ = true;
    CallAfter(kZoneDelay, {this, &TaxiTrigger::ActivateWork});
}

// A job that is ended within the delay must neither board nor pay.
void TaxiTrigger::OnDisable() {
    // Arms the zone again for the next time it is shown.
    activated_ = false;
    CancelCalls();
}

bool TaxiTriggerGet::Admits() {
    const Linker& linker = *Linker::instance();
    if (!linker.currentCar) return false;
    const Ref<RootElement> seat = linker.currentCar->carEnterExit->passengerDetail;
    // A dealer car needs no seat check. Any other car needs a passenger seat that is installed, so
    // one without a `passengerDetail` is refused.
    if (linker.currentCar->dealerCar || (seat && seat->carElement->installed)) return true;
    linker.uiManager->ShowErrorMessage("SeatTaxi");
    return false;
}

void TaxiTriggerGet::ActivateWork() { Linker::instance()->taxiWork->EnterNpcToCar(); }

void TaxiTriggerOut::ActivateWork() { Linker::instance()->taxiWork->EndDelivery(); }

void TaxiWork::OnStart() {
    Linker::instance()->playerRoot->playerEnterExit->OnExitCarStart += {this, &TaxiWork::StopWork};
    TranslatedLabel::Bind(*workText, "TaxiStart");
}

void TaxiWork::StartWork() {
    InterestPointCounter::Pause(InteresPointsEnum::Taxi, false);
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) tutorial->StopUpdateTutorial();
    // Must be set before NewOrder, which does nothing off duty.
    worked = true;
    buttonImage->color = kOnDuty;
    NewOrder();
}

void TaxiWork::StopWork() {
    // Also called whenever the player starts to leave a car, so it does nothing when no job is on.
    if (!std::exchange(worked, false)) return;
    InterestPointCounter::Pause(InteresPointsEnum::Taxi, true);
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) tutorial->InitTutorial();
    buttonImage->color = kWhite;
    DismissPassenger();
    characterPosition[getIndex_]->object->SetActive(false);
}

void TaxiWork::NewOrder() {
    // The delayed call from EndDelivery can arrive after the job was stopped, or after a restart
    // that has already placed a passenger. Both cases end here.
    if (!worked || currentCharacter) return;
    getIndex_ = Random().Int(0, static_cast<int>(characterPosition.size()));
    outIndex_ = Random().Int(0, static_cast<int>(drivePosition.size()));
    const TaxiTriggerGet& zone = *characterPosition[getIndex_];
    const Pose waiting = zone.waitingSpot ? zone.waitingSpot->WorldPose() : Pose{zone.object->Position()};
    currentCharacter = Random().Pick(characters)->InstantiateAt(waiting)->Get<NpcController>();
    zone.object->SetActive(true);
}

void TaxiWork::EnterNpcToCar() {
    const CarEnterExit& car = *Linker::instance()->currentCar->carEnterExit;
    // The parent comes first, since the pose set next is local to the car. `enterPos` needs at
    // least two entries.
    currentCharacter->object->SetParent(car.object);
    currentCharacter->object->SetLocalPose(car.enterPos[1]->LocalPose());
    currentCharacter->EnterCar();
    drivePosition[outIndex_]->object->SetActive(true);
    characterPosition[getIndex_]->object->SetActive(false);
}

void TaxiWork::EndDelivery() {
    DismissPassenger();
    if (worked) CallAfter(kNextOrderDelay, {this, &TaxiWork::NewOrder});
    // The price can still be read here because NewOrder, which picks new indices, runs a second
    // later.
    Linker::instance()->gameController->AddMoneyFly(static_cast<int>(GetPrice()));
}

void TaxiWork::DismissPassenger() {
    // Emptying `currentCharacter` is what lets NewOrder place the next passenger. With none there,
    // only the drop-off zone is hidden.
    if (const Ref<NpcController> passenger = std::exchange(currentCharacter, {}))
        passenger->object->Destroy();
    drivePosition[outIndex_]->object->SetActive(false);
}

// Pays 4 per metre on the distance cut down to a multiple of 5: 123 m counts as 120 and pays 480,
// and less than 5 m pays nothing.
float TaxiWork::GetPrice() const {
    const float distance = glm::distance(characterPosition[getIndex_]->object->Position(),
                                         drivePosition[outIndex_]->object->Position());
    return kFarePerMetre * (distance - std::fmod(distance, kFareStep));
}
