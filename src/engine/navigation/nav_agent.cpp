/*
 * Moves agents along paths of corners, once per navigation phase. SetDestination fills the
 * corners; Step then picks a pace, lets Advance walk that far along them, sets the object on the
 * floor and turns it. `next_` is the corner being walked to, and the path counts as finished once
 * it reaches the end of the list.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/physics/physics.h"
#include "engine/scene/frame_loop.h"

namespace {

constexpr float kSlowest = 0.2f;     // m/s, so that braking ends
constexpr float kFloorSearch = 0.5f; // metres up and down

// The navigation mesh floats a little, and cuts across kerbs.
Vec3 OnFloor(Vec3 position, Ref<RigidBody> own) {
    // The ray starts half a metre above and runs one metre down. A first hit that belongs to a
    // body is no floor, and the position stays as it was.
    const auto floor =
        Physics::Raycast({position + kUp * kFloorSearch, -kUp}, 2 * kFloorSearch, {.except = own});
    return floor && !floor->body ? floor->point : position;
}

} // namespace

struct AgentSystem {
    AgentSystem() { Global<FrameLoop>().At(Phase::Navigation) += &AgentSystem::Step; }

    static void Step() {
        for (NavAgent* agent : NavAgent::AllRunning()) agent->Step();
    }
};

// Asking for the system creates it if need be, and its constructor hooks Step into the frame loop.
void NavAgent::OnInit() { Global<AgentSystem>(); }

bool NavAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    // `pace_` is left alone, so an agent sent elsewhere on its way does not start again from rest.
    next_ = 0;
    return Navigation::FindPath(object->Position(), destination, corners_) != PathStatus::None;
}

void NavAgent::ClearPath() {
    corners_.clear();
    pace_ = 0;
}

float NavAgent::RemainingDistance() const {
    // After arrival the corners remain, and the distance is the straight one to the last of them.
    if (!HasPath()) return corners_.empty() ? 0 : glm::length(Flat(corners_.back() - object->Position()));
    float length = 0;
    Vec3 at = object->Position();
    for (const Vec3 corner : std::span(corners_).subspan(next_))
        length += glm::length(Flat(corner - std::exchange(at, corner)));
    return length;
}

void NavAgent::Step() {
    if (!HasPath() || stopped) {
        pace_ = 0;
        return;
    }
    const float delta = Time::Delta(), left = RemainingDistance() - stoppingDistance;
    // The pace from which this deceleration just stops in the distance left: at 8 m/s² with 1 m to
    // go, sqrt(2 * 8 * 1) = 4 m/s.
    const float brakingPace = std::max(std::sqrt(2 * acceleration * std::max(left, 0.f)), kSlowest);
    pace_ = std::min({pace_ + acceleration * delta, speed, brakingPace});
    const bool arriving = pace_ * delta >= left;

    // The last stride is a hair longer, so that the distance that remains is not above `stoppingDistance`.
    const Vec3 position = Advance(object->Position(), arriving ? std::max(left, 0.f) + 1e-3f : pace_ * delta);
    object->SetPosition(OnFloor(position, object->GetInParents<RigidBody>()));
    if (angularSpeed > 0 && heading_ != Vec3(0))
        object->SetRotation(RotateTowards(object->Rotation(), LookRotation(heading_), angularSpeed * delta));
    // With a stopping distance, corners may remain unvisited, so the path is ended here.
    if (arriving) next_ = corners_.size();
}

Vec3 NavAgent::Advance(Vec3 position, float distance) {
    for (; HasPath(); ++next_) {
        const Vec3 way = corners_[next_] - position;
        const float length = glm::length(Flat(way));
        // Lengths are flat, while the move along `way` also climbs or sinks in proportion. A
        // stride of 2 with the corner 0.5 away passes it and spends 1.5 on the next leg. The test
        // also keeps a zero length out of the divisions.
        if (length > distance) {
            heading_ = Flat(way) / length;
            return position + way * (distance / length);
        }
        position = corners_[next_];
        distance -= length;
    }
    return position;
}
