/*
 * Lets a script drive the player's car and ask about the car and the taxi fare. For a drive,
 * Driver gets a way from the RoadFinder, works out steering and speed for each frame, and presses
 * the on-screen controls through Fingers, which queues touches as input. The conditions reach the
 * car and the taxi job through Linker each time they are evaluated, so they follow a change of
 * car. AddDrivingWords enters all of these in the vocabulary.
 */
#include "content/world/road_plan.h"
#include "engine/scene/world.h"
#include "game/core/hud/money_fly.h"
#include "game/core/linker.h"
#include "game/player/driving/door_car.h"
#include "game/player/driving/taxi_work.h"
#include "game/workshop/cars/detachable_part.h"
#include "game/workshop/cars/root_car.h"
#include "kits/vehicle/dentable.h"
#include "kits/vehicle/vehicle.h"
#include "playtest/hands.h"
#include "playtest/road_finder.h"
#include "playtest/vocabulary.h"

namespace {

constexpr float kArrived = 2.5f;           // m
constexpr float kCruise = 40, kCrawl = 11; // km/h
// Seconds. The way is planned anew at the first interval; the drive is given up with an error
// after the second has gone by without progress.
constexpr double kReplanEvery = 0.7, kPatience = 40;
// Seconds of standing still before the car counts as stuck, and seconds it then spends reversing.
constexpr double kStuckAfter = 1.2, kBackUpFor = 1.3;

// Looked up anew on each call, so a drive ends with a script error as soon as the player no longer
// controls a car.
Vehicle& TheCar(const Playthrough& game) {
    game.RequireRunning();
    const Ref<Vehicle> car = VehicleSettings::Get().playerVehicle;
    if (!car || !car->controlled) throw ScriptError("the player is not driving");
    return *car;
}

// A finger for each of the driving controls. They are lifted when this goes.
class Fingers {
public:
    explicit Fingers(Playthrough& game) : game_(game) {}
    // Runs also when an error ends a drive early, so that no control stays held down. Nothing is
    // queued once the game has stopped.
    ~Fingers() {
        for (const auto& [name, touch] : down_) {
            if (game_.Running()) Input::Queue(Touch{touch.finger, Touch::Stage::Ended, touch.position});
        }
    }

    void Set(const std::string& widget, bool pressed) {
        // Asking for the state a control is already in does nothing, so Driver can state its
        // wishes on every frame without sending repeated touches.
        if (pressed == down_.contains(widget)) return;
        // The entry keeps the finger's number and position, so that the lift matches the press.
        // Only a press requires a tappable widget; a release has to work even when an ad covers
        // the control.
        if (pressed)
            down_[widget] = {next_++, Touch::Stage::Began, RequireTappable(game_, widget).rect.Center()};
        else down_[widget].stage = Touch::Stage::Ended;
        Input::Queue(down_[widget]);
        if (!pressed) down_.erase(widget);
    }

private:
    Playthrough& game_;
    std::map<std::string, Touch> down_;
    int next_ = 1;
};

// Follows the road finder's way with the pedals and arrows, and backs up when it is stuck.
class Driver {
public:
    Driver(Playthrough& game, Vec3 goal)
        : game_(game), goal_(goal), finder_(TheCar(game).object), fingers_(game) {}

    void Drive() {
        // Each pass ends with a frame, including those that continue early, so time moves on under
        // an ad as well.
        for (; glm::length(Flat(goal_ - Here())) > kArrived; game_.Frame()) {
            if (SatThroughAd()) continue;
            // plannedAt_ starts at -1, so the first pass that gets here always plans. Steer
            // depends on that, because it needs a way that is not empty.
            if (Now() - plannedAt_ > kReplanEvery) Plan();
            Steer();
        }
        // Brakes down to 4 km/h. The gear is checked too, because the brake pedal also reverses
        // the car and would otherwise send it backwards.
        for (Work(0, -1); TheCar(game_).Speed() > 4 && TheCar(game_).Gear() > 0;) game_.Frame();
    }

private:
    double Now() const { return game_.SecondsPlayed(); }
    Vec3 Here() const { return Flat(TheCar(game_).object->Position()); }

    bool SatThroughAd() {
        const std::optional<Widget> gas = FindWidget(game_, "GasPedal");
        // A gas pedal that is missing or cannot be tapped is taken to be covered. Returning true
        // makes Drive skip planning and steering for this frame.
        if (gas && gas->tappable) return false;
        // Progress is noted only in Plan, which does not run meanwhile, so time spent covered uses
        // up the same patience as being stuck.
        if (Now() - progressAt_ > kPatience) throw ScriptError("the pedals cannot be reached");
        Work(0, 0);
        if (const auto close = FindWidget(game_, "CloseAdButton"); close && close->tappable)
            Press(game_, close->rect.Center());
        // Waiting here is not being stuck, so the car does not start to reverse as soon as the
        // pedals are back.
        movedAt_ = Now();
        return true;
    }

    void Plan() {
        plannedAt_ = Now();
        // If the finder returns nothing, the previous way stays in use; it is an error only when
        // there has been none so far.
        if (std::vector<Vec3> way = finder_.WayTo(goal_); !way.empty()) way_ = std::move(way);
        if (way_.empty()) throw ScriptError("no road leads there from " + Json(Here()).Dump());
        // The number of points left stands for the distance left, and only a new minimum counts as
        // progress. After 120 points, 118 restarts the patience, while a detour of 125 does not.
        if (way_.size() < shortest_) std::tie(shortest_, progressAt_) = std::pair(way_.size(), Now());
        if (Now() - progressAt_ > kPatience)
            throw ScriptError(fmt::format("stuck at {}, {} m short", Json(Here()).Dump(), way_.size()));
    }

    // Degrees to the right of the nose.
    float BearingAhead(float metres) const {
        const auto nearest =
            std::ranges::min_element(way_, {}, [&](Vec3 point) { return LengthSquared(point - Here()); });
        // Points are taken to be a metre apart, so the distance serves as an index from the
        // nearest one. Where the way ends sooner, the goal itself is the aim: looking 7 m ahead
        // with 5 points left gives the goal.
        const Vec3 aim = way_.end() - nearest > RoundToInt(metres) ? nearest[RoundToInt(metres)] : goal_;
        return SignedAngle(Flat(TheCar(game_).object->Forward()), Flat(aim - Here()), kUp);
    }

    void Steer() {
        const Vehicle& car = TheCar(game_);
        // The faster the car, the further ahead it aims: 4 m at a standstill, 7 m at 30 km/h.
        const float bearing = BearingAhead(4 + car.Speed() / 10);
        // Kept fresh while the car moves or reverses, so that the time stuck is counted from a
        // standstill, and a new attempt forwards gets its full 1.2 s.
        if (car.Speed() > 2 || Now() < backUntil_) movedAt_ = Now();
        if (Now() - movedAt_ > kStuckAfter) backUntil_ = Now() + kBackUpFor;
        // Reversing with the wheel turned away from the aim swings the nose towards it.
        if (Now() < backUntil_) return Work(-Sign(bearing), -1);

        const float bend = std::max(std::abs(bearing), std::abs(BearingAhead(14)));
        // The sharper the bend, the slower: straight on allows 40 km/h and a bend of 17.5 degrees
        // 25.5. The second limit slows the car near the goal, to 17 km/h at 4 m.
        const float pace =
            std::min(Lerp(kCruise, kCrawl, bend / 35), kCrawl + 1.5f * glm::distance(Here(), goal_));
        // A bearing of 22 degrees or more asks for full lock, and 11 degrees for half.
        const float lock = Clamp(bearing / 22, -1, 1);
        // The arrows are either pressed or not, so one is held until the steering reaches the
        // wanted lock and then let go. For a lock of 0.5 the right arrow is down at 0.3 and up at
        // 0.6. Below 0.06 neither is pressed, which stops the car from weaving. Between pace and
        // pace + 5 it coasts, so that gas and brake do not alternate.
        Work(std::abs(lock) > 0.06f && lock * Sign(lock) >= car.SteerInput() * Sign(lock) ? Sign(lock) : 0,
             car.Speed() < pace || car.Gear() < 0 ? 1
             : car.Speed() > pace + 5             ? -1
                                                  : 0);
    }

    // Only the signs matter. A zero lifts both fingers of its pair, and opposite controls are
    // never held together.
    void Work(float steer, float pedal) {
        fingers_.Set("SteerLeft", steer < 0);
        fingers_.Set("SteerRight", steer > 0);
        fingers_.Set("GasPedal", pedal > 0);
        fingers_.Set("BrakePedal", pedal < 0);
    }

    Playthrough& game_;
    Vec3 goal_;
    RoadFinder finder_;
    Fingers fingers_;
    std::vector<Vec3> way_;
    std::size_t shortest_ = SIZE_MAX;
    // Now() reads game_, which therefore has to stay declared before these.
    double plannedAt_ = -1, backUntil_ = 0, movedAt_ = Now(), progressAt_ = Now();
};

void Drive(Playthrough& game, Words& words, Json& answer) {
    const double start = game.SecondsPlayed();
    // The Driver is a temporary, so its fingers are lifted at the end of this statement, before
    // the wait. That wait is part of the seconds reported.
    Driver(game, Flat(NearestObject(words.Word(), TheCar(game).object->Position())->Position())).Drive();
    game.Wait(0.4);
    answer.Set("seconds", game.SecondsPlayed() - start);
}

void HoldTogether(Playthrough& game, Words& words, Json&) {
    const float seconds = words.Seconds();
    // All the named controls go down before any time passes, and they are lifted together when
    // this object goes out of scope.
    Fingers fingers(game);
    while (!words.Empty()) fingers.Set(words.Word(), true);
    game.Wait(seconds);
}

bool IsLoose(const DetachablePart& part) { return part.strength <= float(part.loosePoint); }

bool HasLoosePart(const RootCar& car) {
    return std::ranges::any_of(car.object->GetAllInChildren<DetachablePart>(),
                               [](const Ref<DetachablePart>& part) { return IsLoose(*part); });
}

// Asks for more than HasLoosePart: besides a strength down to the loose point, Loose() must hold
// too.
bool HasHangingBumper(const RootCar& car) {
    return std::ranges::any_of(car.object->GetAllInChildren<DetachablePart>(),
                               [](const Ref<DetachablePart>& part) {
                                   return IsLoose(*part) && part->Loose() &&
                                          (part->partType == DetachablePartType::Bumper_F ||
                                           part->partType == DetachablePartType::Bumper_R);
                               });
}

bool IsLid(const DetachablePart& part) {
    return part.partType == DetachablePartType::Hood || part.partType == DetachablePartType::Trunk;
}

bool HasLooseLid(const RootCar& car) {
    return std::ranges::any_of(car.object->GetAllInChildren<DetachablePart>(),
                               [](const Ref<DetachablePart>& part) { return IsLid(*part) && part->Loose(); });
}

// Further than a loose lid swings on its own: it stands open, or hangs as if it did.
bool HasLidUp(const RootCar& car) {
    constexpr float kUp = 40; // degrees
    // The angle is taken relative to the body, so that a car standing on a slope or lying on its
    // side does not count as having a lid up.
    const Quat body = car.object->Rotation();
    return std::ranges::any_of(car.object->GetAllInChildren<DoorCar>(), [&](const Ref<DoorCar>& door) {
        return !door->doorCar &&
               glm::degrees(glm::angle(glm::conjugate(body) * door->object->Rotation())) > kUp;
    });
}

bool IsOnRoad(const RootCar& car) {
    const Vec3 at = car.object->Position();
    // The same centre lines serve both axes, so being within half a road's width of a line in
    // either x or z is enough.
    return std::ranges::any_of(RoadPlan::kCentreLines, [&](float line) {
        return std::min(std::abs(at.x - line), std::abs(at.z - line)) < RoadPlan::kRoadWidth / 2;
    });
}

Condition ReadCarState(Playthrough& game, Words& words) {
    const std::map<std::string, bool (*)(const RootCar&)> states{
        {"stopped", [](const RootCar& car) { return car.carController->Speed() < 1; }},
        {"dented", [](const RootCar& car) { return car.body->object->Get<Dentable>()->Dented(); }},
        {"loose", &HasLoosePart},
        {"loose-bumper", &HasHangingBumper},
        {"loose-lid", &HasLooseLid},
        {"lid-up", &HasLidUp},
        {"on-road", &IsOnRoad},
    };
    const std::string word = words.Word();
    if (!states.contains(word)) throw ScriptError("a car cannot be " + word);
    // The function pointer is copied out of the table, which is gone by the time the condition is
    // evaluated.
    return [&game, holds = states.at(word)] {
        game.RequireRunning();
        const Ref<RootCar> root = Linker::instance() ? Linker::instance()->currentCar : nullptr;
        // Having no car is a verdict and not an error, so a condition can be asked again until
        // there is one.
        if (!root) return Verdict{false, "the player has no car"};
        const Ref<Vehicle> car = root->carController;
        return Verdict{holds(*root), fmt::format("the car is at {}, doing {:.0f} km/h",
                                                 Json(car->object->Position()).Dump(), car->Speed())};
    };
}

constexpr float kDollarsPerMetre = 4;
constexpr float kCountedEvery = 5; // m: the fare grows in steps of this

// What the straight line between the ride's two zones is worth, worked out here and not by the game.
int FareByDistance(const TaxiWork& taxi) {
    const float metres =
        glm::distance(taxi.PickupZone()->object->Position(), taxi.DropOffZone()->object->Position());
    // Only full steps of 5 m count: 23 m is 4 steps, which makes 4 * 5 * 4 = 80 dollars.
    return static_cast<int>(kDollarsPerMetre * kCountedEvery * std::floor(metres / kCountedEvery));
}

// A fare is on its way to the money counter, and it is what the distance gives. The label of a fare is that
// of any reward, so a label of another amount, such as a drift's, is told as what was paid instead.
Condition ReadFare(Playthrough& game, Words&) {
    return [&game] {
        game.RequireRunning();
        const Ref<TaxiWork> taxi = Linker::instance() ? Linker::instance()->taxiWork : nullptr;
        if (!taxi) return Verdict{false, "there is no taxi job"};
        const int due = FareByDistance(*taxi);
        const std::vector<Ref<MoneyFly>> labels = World::FindAll<MoneyFly>();
        if (labels.empty()) return Verdict{false, fmt::format("no fare is paid; {} $ would be due", due)};
        const bool paid =
            std::ranges::any_of(labels, [due](Ref<MoneyFly> label) { return label->moneyCount == due; });
        return Verdict{paid, fmt::format("{} $ paid where {} $ are due", labels.front()->moneyCount, due)};
    };
}

} // namespace

void AddDrivingWords(Vocabulary& vocabulary) {
    vocabulary.commands["drive"] = &Drive;
    vocabulary.commands["together"] = &HoldTogether;
    vocabulary.conditions["car"] = &ReadCarState;
    vocabulary.conditions["fare"] = &ReadFare;
}
