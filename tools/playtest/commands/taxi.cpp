#include "engine/scene/world.h"
#include "game/core/hud/money_fly.h"
#include "game/core/linker.h"
#include "game/player/driving/taxi_work.h"
#include "playtest/vocabulary.h"

namespace {

constexpr float kDollarsPerMetre = 4, kCountedEvery = 5; // m

// What the straight line between the ride's two zones is worth, worked out here and not by the game.
int FareByDistance(const TaxiWork& taxi) {
    const float metres =
        glm::distance(taxi.PickupZone()->object->Position(), taxi.DropOffZone()->object->Position());
    return static_cast<int>(kDollarsPerMetre * kCountedEvery * std::floor(metres / kCountedEvery));
}

// A fare is on its way to the money counter, and it is what the distance gives.
Condition ReadFare(Playthrough& game, Words&) {
    return [&game] {
        game.RequireRunning();
        const Ref<TaxiWork> taxi = Linker::instance() ? Linker::instance()->taxiWork : nullptr;
        if (!taxi) return Verdict{false, "there is no taxi job"};
        const int due = FareByDistance(*taxi);
        for (const Ref<MoneyFly>& label : World::FindAll<MoneyFly>()) {
            if (label->taxi)
                return Verdict{label->moneyCount == due,
                               fmt::format("{} $ paid where {} $ are due", label->moneyCount, due)};
        }
        return Verdict{false, fmt::format("no fare is paid; {} $ would be due", due)};
    };
}

} // namespace

void AddTaxiWords(Vocabulary& vocabulary) { vocabulary.conditions["fare"] = &ReadFare; }
