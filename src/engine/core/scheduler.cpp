#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

// A started routine, the innermost coroutine that it is suspended in, and what it waits for.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Routine routine, Handle owner)
        : routine_(std::move(routine)), suspendedAt_(routine_.coroutine_), owner_(owner) {
        routine_.coroutine_.promise().running = this;
    }

    bool Ended() const { return !routine_; }
    bool OwnedBy(const Tracked& owner) const { return owner_ == owner.GetHandle(); }

    void Suspend(std::coroutine_handle<> at, const Wait& wait) {
        const Clock& clock = Global<Clock>();
        suspendedAt_ = at;
        wait_ = wait;
        waitFrame_ = clock.frame;
        dueTime_ = (wait.unscaled ? clock.unscaled : clock.scaled) + wait.seconds;
    }

    void Run() {
        Attempt([this] {
            suspendedAt_.resume();
            if (!routine_.coroutine_.done()) return;
            Untrack();
            routine_.await_resume();
        });
    }

    void RunIfDue(Wait::Pass pass, const Clock& clock) {
        if (Ended() || wait_.pass != pass) return;
        if (owner_.Assigned() && !owner_.Target()) return Stop();
        bool due = false;
        if (wait_.ready) Attempt([&] { due = wait_.ready(wait_.context); });
        else due = pass != Wait::Pass::Frame || TimeIsUp(clock);
        if (due && !Ended()) Run();
    }

    void Stop() {
        Untrack();
        if (!executing_) routine_ = Routine();
    }

private:
    bool TimeIsUp(const Clock& clock) const {
        constexpr double kSlack = 1e-5; // So that rounding never costs a whole frame.
        return clock.frame > waitFrame_ &&
               (wait_.unscaled ? clock.unscaled : clock.scaled) + kSlack >= dueTime_;
    }

    // Runs code of the routine, whose frames must outlive that code even if it stops the routine.
    template <class Work>
    void Attempt(Work work) {
        executing_ = true;
        const bool succeeded = Guarded([this] { return Describe(); }, work);
        executing_ = false;
        if (!succeeded || !GetHandle().Target()) Stop();
    }

    std::string Describe() const {
        const Tracked* owner = owner_.Target();
        return owner ? "a routine of " + TypeName(typeid(*owner)) : "a routine";
    }

    Routine routine_;
    std::coroutine_handle<> suspendedAt_;
    Handle owner_;
    Wait wait_;
    std::uint64_t waitFrame_ = 0;
    double dueTime_ = 0;
    bool executing_ = false;
};

void Suspend(RunningRoutine& running, std::coroutine_handle<> at, const Wait& wait) {
    running.Suspend(at, wait);
}

void RoutineHandle::Stop() const {
    if (running_) running_->Stop();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(Routine routine, const Tracked* owner) {
    if (!routine) return {};
    RunningRoutine& running = *routines_.emplace_back(
        std::make_unique<RunningRoutine>(std::move(routine), owner ? owner->GetHandle() : Handle()));
    running.Run();
    return RoutineHandle(running);
}

void Scheduler::StopAll(const Tracked& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->OwnedBy(owner)) routines_[i]->Stop();
    }
}

std::size_t Scheduler::Count() const {
    return std::ranges::count_if(routines_, [](const auto& routine) { return !routine->Ended(); });
}

void Scheduler::Post(Action action) {
    const std::scoped_lock lock(postMutex_);
    posted_.push_back(std::move(action));
}

void Scheduler::RunPosted() {
    std::vector<Action> taken;
    {
        const std::scoped_lock lock(postMutex_);
        taken.swap(posted_);
    }
    for (const Action& action : taken) Guarded("a posted action", action);
}

void Scheduler::Resume(Wait::Pass pass) {
    const Clock& clock = Global<Clock>();
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->RunIfDue(pass, clock);
    std::erase_if(routines_, [](const auto& routine) { return routine->Ended(); });
}

void Scheduler::Clear() {
    // The locals of a routine may start or stop other routines as they are destroyed.
    for (std::size_t i = 0; i < routines_.size(); ++i) routines_[i]->Stop();
    routines_.clear();
}
