#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace Trekline::Extras {

// The straight path along which the player's feet climb. It goes on a trigger tagged "Climbable".
class Ladder final : public Component {
public:
    float pathLength = 10;
    Vec3 pathOffset{0, 0, -0.5f}; // of the path's foot, in the ladder's space
    // Where the player gets off. Each faces the way that someone does who takes the ladder there.
    Ref<Object> topPoint, bottomPoint;
    Ref<Object> centerPoint;                // what the player must face to take it
    AudioClipPtr climbSound, climbingSound; // once on taking it, and a loop

    float activeLength = 0;
    Vec3 topPointOnPath, bottomPointOnPath;

    Vec3 bottomAnchorPoint() const { return object->PointToWorld(pathOffset); }
    Vec3 topAnchorPoint() const { return bottomAnchorPoint() + object->Up() * pathLength; }
    // `pathPosition` is 0 at the bottom point and 1 at the top point.
    Vec3 ClosestPointOnPath(Vec3 position, float& pathPosition) const;
    Ref<Object> GetClosestPointByPosition(Vec3 position) const;
    Ref<Object> GetFarthestPointByPosition(Vec3 position) const;

    void OnStart() override;

private:
    Vec3 OnPath(Vec3 position) const;
    // Positive where the bottom point is the nearer one.
    float TopIsFartherBy(Vec3 position) const;
};

} // namespace Trekline::Extras
