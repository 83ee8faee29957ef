#pragma once

#include "engine/scene/object.h"

namespace Trekline {

class Player;

// On the player's canvas: passes the jump action on, and shows what is of use only in some
// places.
class PlayerButtons final : public Component {
public:
    Ref<Object> interactButton, leanButtons, underwaterTint;

    void OnFrame() override;

private:
    static bool CanLeanRoundSomething(const Player& player);
    static bool HeldByAFinger(Object& buttons);
};

} // namespace Trekline
