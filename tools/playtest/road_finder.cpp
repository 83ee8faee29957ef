/*
 * Searches a grid of one-metre cells for a cheap way from the car to a goal, by A* with an
 * overrated estimate. Narrow places cost more than open ones, so the way keeps its distance from
 * walls where it can. Costs from colliders without a body are kept between searches, while those
 * with one are looked up anew because they may move.
 */
#include "playtest/road_finder.h"

#include <queue>

namespace {

constexpr int kReach = 220;                         // cells of a metre, from the origin
constexpr float kTight = 2.4f, kComfortable = 5.5f; // widths
constexpr float kImpassable = 1e6f, kCrampedCost = 4, kSqueezeCost = 30;
constexpr float kSeesBodiesWithin = 22;
// Where the car stands and where it should stop may be tighter than it would choose.
constexpr float kEndRoom = 1.5f;
constexpr float kHaste = 1.3f; // Overrating what is left finds a nearly shortest way much sooner.

Int2 CellOf(Vec3 point) { return {RoundToInt(point.x), RoundToInt(point.z)}; }
Vec3 MiddleOf(Int2 cell) { return {cell.x, 0, cell.y}; }
// Numbers the cells row by row, 441 to a row: the origin is 220 * 441 + 220 = 97240, and CellWith
// turns that back into (0, 0). This holds only within kReach, beyond which a cell would take the
// number of one in the next row.
int KeyOf(Int2 cell) { return (cell.y + kReach) * (2 * kReach + 1) + cell.x + kReach; }
Int2 CellWith(int key) { return Int2(key % (2 * kReach + 1), key / (2 * kReach + 1)) - kReach; }

} // namespace

bool RoadFinder::Blocked(Int2 cell, float width, bool alsoByBodies) {
    Physics::OverlapBox({MiddleOf(cell) + kUp * 0.9f}, {width, 1.1f, width}, found_);
    return std::ranges::any_of(found_, [&](const Ref<Collider>& each) {
        return !each->object->IsWithin(*car_) && (alsoByBodies || !each->Body());
    });
}

float RoadFinder::CostAt(Int2 cell) {
    if (std::max(std::abs(cell.x), std::abs(cell.y)) > kReach) return kImpassable;
    // A new entry starts at 1, the cost of open ground, and is raised only if something stands
    // within the comfortable width.
    const auto [fixed, isNew] = fixedCosts_.try_emplace(KeyOf(cell), 1);
    if (isNew && Blocked(cell, kComfortable, false))
        fixed->second = Blocked(cell, kTight, false) ? kImpassable : kCrampedCost;
    const bool near = glm::distance(MiddleOf(cell), car_->Position()) < kSeesBodiesWithin;
    // A body in the way makes a cell dear but not impassable, as it may have gone by the time the
    // car arrives. The larger cost wins, so a wall stays a wall.
    return near && Blocked(cell, kTight + 1, true) ? std::max(fixed->second, kSqueezeCost) : fixed->second;
}

std::vector<Vec3> RoadFinder::WayTo(Vec3 goal) {
    struct Visit {
        float cost;
        int from;
        bool done = false;
    };
    const Int2 start = CellOf(car_->Position()), end = CellOf(goal);
    const auto apart = [](Int2 a, Int2 b) { return glm::distance(Vec2(a), Vec2(b)); };
    std::unordered_map<int, Visit> visits{{KeyOf(start), {0, -1}}};
    std::priority_queue<std::pair<float, int>> open;

    for (open.emplace(0, KeyOf(start)); !open.empty() && open.top().second != KeyOf(end);) {
        const int key = open.top().second;
        open.pop();
        // A cell is queued again when a cheaper way to it turns up; the older entries are dropped
        // here.
        if (std::exchange(visits[key].done, true)) continue;
        for (const Int2 step : {Int2(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Int2 next = CellWith(key) + step;
            // Less than 1.5 covers the end cell and its eight neighbours, the diagonal ones being
            // 1.41 away.
            const float price = std::min(apart(next, start), apart(next, end)) < kEndRoom ? 1 : CostAt(next);
            if (price == kImpassable) continue;
            const float cost = visits[key].cost + price * glm::length(Vec2(step));
            Visit& visit = visits.try_emplace(KeyOf(next), Visit{kImpassable, key}).first->second;
            if (visit.done || cost >= visit.cost) continue;
            visit = {cost, key};
            // The queue hands out its largest entry first, hence the minus signs: cost 10 with 20
            // cells to go ranks as -36.
            open.emplace(-cost - kHaste * apart(next, end), KeyOf(next));
        }
    }

    std::vector<Vec3> way;
    // The start has -1 as its origin, which ends the walk back. An empty queue means the goal was
    // not reached, and the way stays empty.
    for (int key = open.empty() ? -1 : KeyOf(end); key >= 0; key = visits[key].from)
        way.push_back(MiddleOf(CellWith(key)));
    std::ranges::reverse(way);
    return way;
}
