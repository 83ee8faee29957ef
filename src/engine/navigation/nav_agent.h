#pragma once

#include "engine/navigation/navigation.h"

// Walks its object, whose origin is at its feet, to a destination. Agents pass through each other.
class NavAgent final : public Enrolled<NavAgent> {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 360; // degrees a second; 0 leaves the rotation alone
    float stoppingDistance = 0;
    bool stopped = false; // It waits, and keeps its path.

    // The path is found at once. False if there is none, not even part of the way.
    bool SetDestination(Vec3 destination);
    Vec3 Destination() const { return destination_; }
    void ClearPath();
    // True until it has arrived.
    bool HasPath() const { return next_ < corners_.size(); }
    float RemainingDistance() const;
    Vec3 Velocity() const { return heading_ * pace_; }

private:
    friend struct AgentSystem;

    void OnInit() override;
    void Step();
    Vec3 Advance(Vec3 position, float distance);

    Vec3 destination_, heading_;
    float pace_ = 0;
    std::vector<Vec3> corners_;
    std::size_t next_ = 0;
};
