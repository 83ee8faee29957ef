#pragma once

#include "framework/core/host/agent_object.h"
#include "framework/core/host/safe_event.h"

namespace ZEB {

// Reports when the screen turns between portrait and landscape.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    // Takes no handlers while the screen is not allowed to turn both ways.
    static ServiceEvent<> OnOrientationChanged();
    // As last reported.
    static bool IsLandscape();
    // As it is now.
    static bool CheckLandscapeOrientation();

private:
    void OnFrame() override;

    bool landscape_ = CheckLandscapeOrientation();
};

} // namespace ZEB
