/*
 * Runs a point's time counter while the player is inside on foot. The observer turns collider
 * contacts and car events into its own events, and the zone turns those into starting and pausing
 * the counter.
 */
#include "game/core/analytics/interest_point_zone.h"

#include "game/core/linker.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_car.h"

namespace {

template <class T>
Ref<T> AtAboveOrUnder(Object& object) {
    // The collider may sit below the object that holds the component or above it, so both
    // directions are searched, parents first.
    const Ref<T> found = object.GetInParents<T>();
    return found ? found : object.GetInChildren<T>();
}

bool Driving() { return Linker::instance()->playerRoot->inCar; }

bool IsPlayerOrTheirCar(Object& object) {
    if (AtAboveOrUnder<PlayerRoot>(object)) return true;
    const Ref<RootCar> car = AtAboveOrUnder<RootCar>(object);
    // A car counts only while it is the current one and being driven, so a parked car does not
    // trigger anything.
    return car && car == Linker::instance()->currentCar && Driving();
}

} // namespace

void PlayerTriggerObserver::OnTriggerEnter(Collider& other) {
    if (!IsPlayerOrTheirCar(*other.object)) return;
    // Done once, since meeting the player again would subscribe to the car events twice.
    if (!player_) MeetPlayer();
    OnEnter();
}

void PlayerTriggerObserver::OnTriggerExit(Collider& other) {
    if (IsPlayerOrTheirCar(*other.object)) OnExit();
}

void PlayerTriggerObserver::MeetPlayer() {
    player_ = Linker::instance()->playerRoot;
    player_->playerEnterExit->OnEnterCar += {this, [this] { OnEnterCar(); }};
    player_->playerEnterExit->OnExitCar += {this, &PlayerTriggerObserver::LookAgain};
}

// Whatever is inside a collider that is enabled again enters it anew.
void PlayerTriggerObserver::LookAgain() {
    // Needed after leaving a car inside the zone: the entry at the wheel started no counter, and
    // the renewed one on foot does.
    for (const bool enabled : {false, true}) object->Get<Collider>()->SetEnabled(enabled);
}

void InterestPointZone::OnDisable() {
    if (playerTriggerObserver) Listen(false);
}

void InterestPointZone::Listen(bool listening) {
    playerTriggerObserver->OnEnter.Subscribe(listening, {this, &InterestPointZone::Entered});
    playerTriggerObserver->OnExit.Subscribe(listening, {this, &InterestPointZone::Left});
    playerTriggerObserver->OnEnterCar.Subscribe(listening, {this, &InterestPointZone::Pause});
}

void InterestPointZone::Entered() {
    if (!Driving()) InterestPointCounter::Pause(interestPointKey, false);
}

void InterestPointZone::Left() {
    // At the wheel there is nothing to pause, as OnEnterCar has done it.
    if (!Driving()) Pause();
}
