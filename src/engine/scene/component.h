#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

class Object;

// A piece of behaviour on an Object. The engine calls its steps; an exception in one is logged, and the frame
// goes on with the next component.
class Component : public Tracked {
public:
    // Execution order of the engine's own components, which are ready before any of the game's.
    static constexpr int kEngineOrder = -10000;

    Ref<Object> object; // set when the component is added, so not yet in its constructor

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object.
    bool Running() const { return running_; }

    // Runs the routine up to its first wait. It ends when the object is deactivated or the component is
    // destroyed, but not when the component is merely disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    // Timed calls, in game time. Unlike routines they go on while the object is inactive.
    RoutineHandle CallAfter(float seconds, Action action);
    RoutineHandle CallEvery(float firstAfter, float period, Action action);
    void CancelCalls();

    // Takes this component off its object at the end of the frame.
    void Destroy();

    // Lower orders take each step first; equal ones go by creation. It must not change.
    virtual int ExecutionOrder() const { return 0; }

    // Once, when the object is first active, enabled or not. Everything authored with it is there by then.
    virtual void OnInit() {}
    virtual void OnEnable() {}
    // Once, before the first of the three recurring steps.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    // Only after OnInit. A killed application runs no steps, so hold resources in members that free
    // themselves.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Notices for running components that mirror their object elsewhere. They come in the middle of the
    // change, so take note and act later.
    // The world transform changed for the first time since it was last read.
    virtual void OnMoved() {}
    // The object or one above it has another parent.
    virtual void OnReparented() {}
    // A child came, went, changed its place among the others, or was activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class StepRunner;
    friend class ObjectStore;

    enum Step : std::uint8_t { kPhysicsStep = 1, kFrame = 2, kAfterFrame = 4 };

    // Only components that override a recurring step are listed for it.
    template <class T>
    static constexpr std::uint8_t StepsOf() {
        using Inherited = void (Component::*)();
        return (requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; } ? 0
                                                                                            : kPhysicsStep) |
               (requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; } ? 0 : kFrame) |
               (requires { requires std::same_as<decltype(&T::OnAfterFrame), Inherited>; } ? 0 : kAfterFrame);
    }

    void Initialise();
    // Starts or stops running, as `enabled_` and the object now demand.
    void Refresh();
    void Finish();
    void Invoke(void (Component::*step)());
    std::string Describe() const;
    Routine Calls(float firstAfter, float period, Action action);

    std::unique_ptr<Tracked> callOwner_;
    std::uint64_t serial_ = 0;
    std::uint8_t steps_ = 0;
    bool enabled_ = true;
    bool initialised_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool hasRoutines_ = false;
};
