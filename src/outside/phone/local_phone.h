#pragma once

#include "engine/core/routine.h"
#include "outside/phone/phone_bridge.h"

// Stands in for the phone's plugins on a desktop. The service record "phone" says how they behave.
class LocalPhone final : public PhoneBridge, public Tracked {
public:
    Json CallStatic(std::string_view className, std::string_view method, const Json::List& arguments = {},
                    Listener listener = {}) override;

    // What the vibrator was last asked for, in milliseconds; empty once it is stopped.
    const std::vector<std::int64_t>& Vibration() const { return vibration_; }

private:
    std::vector<std::int64_t> vibration_;
};
