/*
 * Takes a component through its life: Initialise once, Refresh whenever its switch or its object's
 * activity may have changed, and Finish at the end. Flags record how far it has come, so repeated
 * calls do nothing, and the steps run from here go through Invoke, which guards them. Routines are
 * owned by the component and timed calls by a separate owner, so each kind can be stopped without
 * the other.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/scene/object_store.h"
#include "engine/scene/step_runner.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finished_ || !object->Active()) {
        Log::Warning("{} cannot start a routine while its object is inactive.", Describe());
        return {};
    }
    hasRoutines_ = true;
    return Global<Scheduler>().Start(std::move(routine), this);
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines_, false)) Global<Scheduler>().StopAll(*this);
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
    return CallEvery(seconds, 0, std::move(action));
}

RoutineHandle Component::CallEvery(float firstAfter, float period, Action action) {
    if (finished_) return {};
    // With an owner of their own, timed calls survive the StopAll(*this) that deactivation brings
    // about.
    if (!callOwner_) callOwner_ = std::make_unique<Tracked>();
    return Global<Scheduler>().Start(Calls(firstAfter, period, std::move(action)), callOwner_.get());
}

Routine Component::Calls(float firstAfter, float period, Action action) {
    co_await Seconds(firstAfter);
    while (true) {
        Guarded([this] { return Describe(); }, action);
        // CallAfter passes 0 and so gets a single call, while CallEvery(2, 0.5) calls after about
        // 2, 2.5 and 3 seconds, and so on.
        if (period <= 0) break;
        co_await Seconds(period);
    }
}

void Component::CancelCalls() {
    if (callOwner_) Global<Scheduler>().StopAll(*callOwner_);
}

void Component::Destroy() { Global<ObjectStore>().Doom(*this); }

void Component::Initialise() {
    if (initialised_ || finished_ || !object->Active()) return;
    initialised_ = true;
    Global<StepRunner>().Enlist(*this);
    Invoke(&Component::OnInit);
}

void Component::Refresh() {
    const bool shouldRun = initialised_ && enabled_ && !finished_ && object->Active();
    if (shouldRun == running_) return;
    // Set before the step runs, so that a step which calls SetEnabled comes back into Refresh with
    // the new state.
    running_ = shouldRun;
    if (running_ && !started_) Global<StepRunner>().AwaitStart(*this);
    Invoke(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (std::exchange(finished_, true)) return;
    // With `finished_` set this can only switch off, so a running component gets OnDisable before
    // OnDestroy.
    Refresh();
    StopRoutines();
    CancelCalls();
    if (initialised_) Invoke(&Component::OnDestroy);
}

void Component::Invoke(void (Component::*step)()) {
    Guarded([this] { return Describe(); }, [&] { (this->*step)(); });
}

std::string Component::Describe() const {
    return TypeName(typeid(*this)) + (object ? " on " + object->Path() : "");
}
