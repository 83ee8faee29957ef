/*
 * Reports a visit once and remembers it in the prefs. A start finds the stored key and retires the
 * trigger, or arms it for the first matching collider; the derived classes supply the key, the
 * message and any further retiring.
 */
#include "game/core/analytics/first_visits.h"

#include "engine/storage/prefs.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/player/controller/player.h"
#include "kits/vehicle/vehicle.h"

std::span<const ZEB::Enumerator<InterestPointsKeys>> Enumerators(InterestPointsKeys) {
    using enum InterestPointsKeys;
    // The names are part of the stored keys, as in "IPK/Garage", so renaming one makes its visit
    // count as new.
    static constexpr ZEB::Enumerator<InterestPointsKeys> kAll[] = {{Angars, "Angars"},
                                                                   {Garage, "Garage"},
                                                                   {Tuning, "Tuning"},
                                                                   {DetailsShop, "DetailsShop"},
                                                                   {CarsDealership, "CarsDealership"}};
    return kAll;
}

void FirstVisit::OnStart() {
    isInteractible_ = !Prefs::Has(PrefsKey());
    if (isInteractible_) object->Get<Collider>()->SetEnabled(true);
    else Retire();
}

void FirstVisit::OnTriggerEnter(Collider& other) {
    if (!isInteractible_ || !(other.object->Get<Trekline::Player>() || other.object->Get<Vehicle>())) return;
    Report();
    // Only the key's presence is tested, so the value 0 means nothing.
    Prefs::SetInt(PrefsKey(), 0);
    Retire();
}

void FirstVisit::Retire() {
    isInteractible_ = false;
    object->Get<Collider>()->SetEnabled(false);
}

void MoveGridCell::Report() const {
    const std::string message = fmt::format("Reach_Cell: {}", cellIndex);
    AnalyticsCollector::SaveAnalytics(message);
    Log::Info("Analytic Send Event -> {}", message);
}

void InterestPoint::Report() const {
    AnalyticsCollector::SaveAnalytics("Reach_Interest_Point: " + ZEB::NameOf(interestPointKey));
}

void InterestPoint::Retire() {
    FirstVisit::Retire();
    // These cells are switched off without a report or a stored key of their own. It is this
    // point's own key that retires them again at later starts.
    for (const Ref<MoveGridCell>& cell : boundCells) cell->object->SetActive(false);
}
