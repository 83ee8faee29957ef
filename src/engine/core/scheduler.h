#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

// Runs the routines that were started, in the order in which they were. There is one: Global<Scheduler>().
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Runs the routine up to its first wait. It ends with its owner; without one, with the application.
    RoutineHandle Start(Routine routine, const Tracked* owner = nullptr);
    void StopAll(const Tracked& owner);
    std::size_t Count() const;

    // Has `action` run on the main thread at the start of the next frame. Any thread may call this.
    void Post(Action action);

    // For the frame loop.
    void RunPosted();
    void Resume(Wait::Pass pass);
    void Clear();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::mutex postMutex_;
    std::vector<Action> posted_;
};
