#pragma once

#include <string>

#include "engine/core/json.h"

namespace Trekline {

// One named thing that the player can do: a button, a value or a pair of values. One that is disabled, or
// that the asset does not hold, reads as at rest.
class InputAction {
public:
    InputAction() = default;
    // `bindings` is a list of keys and axes, or {"x": list, "y": list} for a pair. Null gives a missing
    // action.
    InputAction(std::string_view name, const Json& bindings);

    explicit operator bool() const { return !x_.empty(); }
    void SetEnabled(bool enabled) { enabled_ = enabled && *this; }

    bool Held() const;
    // In this frame.
    bool Performed() const;
    bool Released() const;
    float Value() const;
    Vec2 Pair() const;
    // The press under way no longer counts as held.
    void Reset() { spent_ = Held(); }

private:
    std::string x_, y_; // names of Controls
    bool enabled_ = false;
    mutable bool spent_ = false;
};

} // namespace Trekline
