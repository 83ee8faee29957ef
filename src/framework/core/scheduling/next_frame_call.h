#pragma once

#include "framework/core/host/agent_object.h"

namespace ZEB {

// Runs actions once, on the main thread, in its next pass. The only way into the framework from other
// threads.
class NextFrameCall final : public AgentObject<NextFrameCall> {
public:
    static void Add(Action action);
    // Unless an equal action is waiting already.
    static void AddOneTimeCall(Action action);
    static bool Contains(const Action& action);
    // Saves the preferences once, however often it is asked before the pass.
    static void SavePrefs();
    // True refuses the action.
    static bool ValidateCall(const Action& action);

private:
    static void Enqueue(Action action, bool once);
    void OnFrame() override;
};

} // namespace ZEB
