#pragma once

#include "framework/core/host/agent_object.h"
#include "framework/core/host/safe_event.h"

namespace ZEB {

// Relays the application's pause, focus and quit to code that is no component.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    static ServiceEvent<bool> OnPause();
    static ServiceEvent<bool> OnFocus();
    static ServiceEvent<> OnQuit();

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

} // namespace ZEB
