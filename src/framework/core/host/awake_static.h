#pragma once

#include <stdexcept>

#include "engine/core/globals.h"

namespace ZEB {

// The gate in front of the framework's start-up steps, which the project settings can close.
class AwakeStatic {
public:
    struct SkipAwakeStatic : std::runtime_error {
        SkipAwakeStatic() : std::runtime_error("by ZEB Settings.") {}
    };

    static bool& enabled() { return Global<AwakeStatic>().enabled_; }

    // The first line of a start-up step: it ends the step when the gate is closed.
    static void Done() {
        if (!enabled()) throw SkipAwakeStatic();
    }

private:
    bool enabled_ = true;
};

} // namespace ZEB
