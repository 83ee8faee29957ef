#pragma once

#include "engine/input/keys.h"
#include "framework/core/host/agent_object.h"
#include "framework/core/host/safe_event.h"

namespace ZEB {

// Turns presses of the keys on its list, at first only Escape, into an event. It is deaf during a transition.
class KeyListener final : public AgentObject<KeyListener> {
public:
    static ServiceEvent<Key> OnKeyPressed();
    static void AddKey(Key key, Callback<void(Key)> on_pressed = {});
    static void RemoveKey(Key key);

private:
    void OnFrame() override;
};

} // namespace ZEB
