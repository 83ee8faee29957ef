/*
 * Collects actions from any thread under a mutex and runs them in the agent's next OnFrame(). Each
 * accepted action also asks for the agent to exist, directly on the main thread or through the
 * scheduler from another one. The pass swaps the queue with a second buffer, so no action runs
 * while the lock is held.
 */
#include "framework/core/scheduling/next_frame_call.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/scheduler.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "framework/core/host/catched_exception.h"

namespace ZEB {
namespace {

struct NextFrameQueue {
    std::mutex mutex;
    std::vector<Action> queue;
    std::vector<Action> buffer;        // what the running pass took
    std::atomic<bool> pending = false; // lets a quiet frame skip the lock

    // The caller must hold the mutex. Actions of the running pass have moved to the buffer and no
    // longer count, so a one-time call can queue itself again while it runs.
    bool Holds(const Action& action) const { return std::ranges::find(queue, action) != queue.end(); }
};

void StartService() { NextFrameCall::CheckAgent(); }

} // namespace

void NextFrameCall::Add(Action action) { Enqueue(std::move(action), false); }
void NextFrameCall::AddOneTimeCall(Action action) { Enqueue(std::move(action), true); }
void NextFrameCall::SavePrefs() { AddOneTimeCall(&Prefs::Save); }

bool NextFrameCall::Contains(const Action& action) {
    auto& state = Global<NextFrameQueue>();
    const std::scoped_lock lock(state.mutex);
    return state.Holds(action);
}

bool NextFrameCall::ValidateCall(const Action& action) {
    if (action.Empty()) Log::Error("NextFrameCall Please remove call to empty Action");
    return action.Empty();
}

void NextFrameCall::Enqueue(Action action, bool once) {
    if (ValidateCall(action)) return;
    auto& state = Global<NextFrameQueue>();
    {
        // The check for an equal action and the push share one lock; otherwise two threads could
        // both find none and queue it twice.
        const std::scoped_lock lock(state.mutex);
        if (once && state.Holds(action)) return;
        state.queue.push_back(std::move(action));
        state.pending = true;
    }
    if (Application::OnMainThread()) Utils::Attempt("NextFrameCall", StartService);
    else Global<Scheduler>().Post(&StartService);
}

void NextFrameCall::OnFrame() {
    auto& state = Global<NextFrameQueue>();
    // An action added just after this check is not lost: its flag stays set until a later pass.
    if (!state.pending) return;
    {
        const std::scoped_lock lock(state.mutex);
        // The buffer was cleared by the last pass, so the swap leaves an empty queue. Whatever the
        // actions add now waits for the following pass, and the two vectors keep trading their
        // storage.
        state.buffer.swap(state.queue);
        state.pending = false;
    }
    for (const Action& action : state.buffer) Utils::Attempt("NextFrameCall", action);
    state.buffer.clear();
}

} // namespace ZEB
