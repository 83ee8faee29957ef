/*
 * Sets up what measures where the player goes and for how long. One half makes the counters of
 * time, with milestones from JSON; the other lays invisible triggers over the town: a square grid
 * of visit cells, points of interest tied to the cell they stand in, and zones whose time is
 * counted. The grid has to be made before the points, since each looks up its cell in it. A
 * building may be in both tables and then gets two triggers.
 */
#include "content/scenes/measuring.h"

#include "content/world/road_plan.h"
#include "engine/core/assets.h"
#include "engine/physics/physics.h"
#include "game/core/analytics/first_visits.h"
#include "game/core/analytics/interest_point_zone.h"

void FromJson(const Json& json, Milestones& milestones) {
    json.Read("keyPoints", milestones.KeyPoints);
    json.Read("plusTime", milestones.PlusTime);
}

namespace {

constexpr int kCellsAlong = 8;
// The town reaches kTownEdge both ways from its centre, so eight cells share twice that length.
constexpr float kCellSize = 2 * RoadPlan::kTownEdge / kCellsAlong, kCellHeight = 10;

constexpr std::pair<const char*, InterestPointsKeys> kPoints[] = {
    {"FactoryVolume", InterestPointsKeys::Angars},
    {"WorkshopVolume", InterestPointsKeys::Garage},
    {"TuningVolume", InterestPointsKeys::Tuning},
    {"PartsShopVolume", InterestPointsKeys::DetailsShop},
    {"DealershipVolume", InterestPointsKeys::CarsDealership},
};

constexpr std::pair<const char*, InteresPointsEnum> kZones[] = {
    {"FactoryVolume", InteresPointsEnum::Conveer},
    {"WorkshopVolume", InteresPointsEnum::Garage},
    {"HouseVolume", InteresPointsEnum::Home},
};

struct Figures {
    Milestones places, playTime, launchTime;
};

// Filled by position, so the order here has to be that of the fields. All three have the same
// type, and a swap would compile.
void FromJson(const Json& json, Figures& figures) {
    figures = {json.Require<Milestones>("places"), json.Require<Milestones>("playTime"),
               json.Require<Milestones>("launchTime")};
}

// The default size of one fills a parent that is a unit cube stretched to its place, as the zones
// and points below rely on.
Object& AddTrigger(Object& parent, std::string name, Vec3 position = {}, Vec3 size = Vec3(1)) {
    Object& trigger = *parent.AddChild(std::move(name), position);
    trigger.SetLayer(QueryFilter::kUnseenLayer);
    trigger.Add<BoxCollider>(size)->SetTrigger(true);
    return trigger;
}

// Row by row from the south-west.
std::vector<Ref<MoveGridCell>> AddGrid(Object& grid) {
    std::vector<Ref<MoveGridCell>> cells;
    for (int index = 0; index < kCellsAlong * kCellsAlong; ++index) {
        // The remainder is the column and the quotient the row; the half moves from a cell's
        // corner to its middle. With an edge of 200 a cell is 50 wide: index 0 is at (-175, -175),
        // and index 9, in column 1 and row 1, is at (-125, -125).
        const Vec2 middle =
            (Vec2(index % kCellsAlong, index / kCellsAlong) + 0.5f) * kCellSize - RoadPlan::kTownEdge;
        Object& cell = AddTrigger(grid, fmt::format("VisitCell{}", index), {middle.x, 0, middle.y},
                                  {kCellSize, kCellHeight, kCellSize});
        cells.emplace_back(cell.Add<MoveGridCell>())->cellIndex = index;
    }
    return cells;
}

// In a grid of equal squares the nearest middle is that of the cell the point is in. A point
// outside the grid gets the closest cell at the rim, and on a tie the first one wins. The list
// must not be empty, as std::ranges::min needs an element.
Ref<MoveGridCell> CellAt(const std::vector<Ref<MoveGridCell>>& cells, Vec3 point) {
    return std::ranges::min(
        cells, {}, [&](Ref<MoveGridCell> cell) { return glm::distance(cell->object->Position(), point); });
}

} // namespace

void AddTimeCounters() {
    const auto figures = Assets::Load<Figures>("analytics/milestones.json");
    const auto places = Object::Create("PlaceTime")->Add<InterestPointCounter>();
    // Every kind gets a counter, including those that have no zone in kZones, and all share the
    // same milestones.
    for (const auto& kind : Enumerators(InteresPointsEnum()))
        places->counters.push_back({kind.value, figures.places});
    Object::Create("PlayTime")->Add<PlayTimeCounter>()->milestones = figures.playTime;
    Object::Create("LaunchTime")->Add<SessionTimeCounter>()->milestones = figures.launchTime;
}

void AddVisitZones(Object& town) {
    const auto cells = AddGrid(*town.AddChild("VisitGrid"));
    for (const auto& [volume, key] : kPoints) {
        const auto point = AddTrigger(*town.Require(volume), "InterestPoint").Add<InterestPoint>();
        point->interestPointKey = key;
        point->boundCells = {CellAt(cells, point->object->Position())};
    }
    for (const auto& [volume, key] : kZones) {
        Object& trigger = AddTrigger(*town.Require(volume), "TimeZone");
        const auto zone = trigger.Add<InterestPointZone>();
        zone->interestPointKey = key;
        // The observer is on the trigger itself, beside the collider it depends on, and the zone
        // is given it directly.
        zone->playerTriggerObserver = trigger.Add<PlayerTriggerObserver>();
    }
}
