/*
 * Projects positions onto the ladder's straight path and tells which of its two ends is nearer or
 * farther.
 */
#include "game/player/controller/movement/ladder.h"

#include "game/player/controller/game_utils.h"

namespace Trekline::Extras {

void Ladder::OnStart() {
    topPointOnPath = OnPath(topPoint->Position());
    bottomPointOnPath = OnPath(bottomPoint->Position());
    // Measured between the projected end points, so it can differ from pathLength.
    activeLength = glm::distance(topPointOnPath, bottomPointOnPath);
}

Vec3 Ladder::OnPath(Vec3 position) const {
    return GameUtils::GetClosestPointOnLine(position, topAnchorPoint(), bottomAnchorPoint());
}

Vec3 Ladder::ClosestPointOnPath(Vec3 position, float& pathPosition) const {
    const Vec3 point = OnPath(position);
    // With 8 m between the ends, 2 m from the bottom gives 0.25. The distance has no sign, so it
    // does not tell below from above.
    pathPosition = activeLength > 0 ? glm::distance(point, bottomPointOnPath) / activeLength : 0;
    return point;
}

float Ladder::TopIsFartherBy(Vec3 position) const {
    const Vec3 point = OnPath(position);
    return glm::distance(point, topPoint->Position()) - glm::distance(point, bottomPoint->Position());
}

Ref<Object> Ladder::GetClosestPointByPosition(Vec3 position) const {
    // Halfway between the ends, both this and GetFarthestPointByPosition return the top point.
    return TopIsFartherBy(position) > 0 ? bottomPoint : topPoint;
}

Ref<Object> Ladder::GetFarthestPointByPosition(Vec3 position) const {
    return TopIsFartherBy(position) < 0 ? bottomPoint : topPoint;
}

} // namespace Trekline::Extras
