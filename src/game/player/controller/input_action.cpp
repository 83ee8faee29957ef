/*
 * Binds an action's keys under names in Controls and reads them back, with rest values while it is
 * disabled.
 */
#include "game/player/controller/input_action.h"

#include "engine/input/controls.h"

namespace Trekline {

InputAction::InputAction(std::string_view name, const Json& bindings) {
    if (bindings.IsNull()) return;
    x_ = name;
    if (bindings.IsRecord()) {
        // Built before x_ gets its own suffix, or it would end in " X Y".
        y_ = x_ + " Y";
        x_ += " X";
        Controls::Bind(Json::Record{{x_, bindings["x"]}, {y_, bindings["y"]}});
    } else {
        Controls::Bind(Json::Record{{x_, bindings}});
    }
}

bool InputAction::Held() const {
    const bool down = enabled_ && Controls::Held(x_);
    // Letting go clears the mark that Reset sets, but only when Held is called during the release.
    spent_ = spent_ && down;
    return down && !spent_;
}

bool InputAction::Performed() const { return enabled_ && Controls::Pressed(x_); }
bool InputAction::Released() const { return enabled_ && Controls::Released(x_); }
float InputAction::Value() const { return enabled_ ? Controls::Axis(x_) : 0; }
Vec2 InputAction::Pair() const { return {Value(), enabled_ && !y_.empty() ? Controls::Axis(y_) : 0}; }

} // namespace Trekline
