#pragma once

#include "engine/scene/enrolled.h"
#include "engine/scene/object.h"

// A place to look from that a CameraBrain of its group may take. Of the live ones, the highest priority has
// the view; among equals, the one that went live last.
class VirtualCamera final : public Enrolled<VirtualCamera> {
public:
    int priority = 0;
    int group = 0;         // the brain that it belongs to
    float fieldOfView = 0; // degrees; 0 leaves the brain's camera as it is
    float blendIn = -1;    // seconds for the view to come over; below 0, the brain's choice

    // Counts up as cameras go live, so that the newest wins a tie.
    std::uint64_t LiveSince() const { return liveSince_; }

private:
    void OnEnable() override;

    std::uint64_t liveSince_ = 0;
};
