/*
 * Starts routines on one of two hosts: the agent object, or a component made on demand that goes
 * with its scene. The forms that take a callback wrap their instruction in Wait and pass the
 * result to the plain Start.
 */
#include "framework/core/scheduling/coroutine_handler.h"

#include "framework/core/host/catched_exception.h"

namespace ZEB {
namespace {

// The host of the routines that end with the scene.
class ForThisScene final : public Component {};

// The handle is a by-value parameter and so lives in the coroutine's own frame.
Routine WaitFor(RoutineHandle target) { co_await target; }

} // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    if (!bindOnScene) {
        CheckAgent();
        return Instance()->StartRoutine(std::move(routine));
    }
    Ref<ForThisScene>& host = InstanceOf<ForThisScene>();
    // The reference turns empty when the host goes with its scene, and the next call makes a new
    // one.
    if (!host) host = Object::Create("CoroutineOnScene")->Add<ForThisScene>();
    return host->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Instruction instruction, Action callback, bool bindOnScene,
                                      bool repeating) {
    return Start(Wait(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    // Looks the host up without creating one just to stop nothing.
    if (const Ref<ForThisScene> host = InstanceOf<ForThisScene>()) host->StopRoutines();
}

Routine CoroutineHandler::Wait(Instruction instruction, Action callback, bool repeating) {
    do { // NOLINT(bugprone-infinite-loop): it waits in the body, and ends with its owner
        // Taken before the wait to detect one that ends in the frame where it began: a round that
        // starts and ends in frame 120 is followed by the next in 121.
        const std::uint64_t frame = Time::Frame();
        co_await instruction();
        Utils::Attempt("CoroutineHandler", callback);
        if (repeating && Time::Frame() == frame) co_await NextFrame(); // or an instant wait would never yield
    } while (repeating);
}

Routine CoroutineHandler::Wait(float delay, Action callback, bool repeating, bool realtime) {
    // Captures by copy, because the instruction is called after this method has returned.
    return Wait([=] { return realtime ? WaitRealtime(delay) : WaitScaled(delay); }, std::move(callback),
                repeating);
}

RoutineHandle CoroutineExtensions::OnComplete(RoutineHandle target, Action complete, bool bindOnScene) {
    return CoroutineHandler::Start([target] { return WaitFor(target); }, std::move(complete), bindOnScene,
                                   false);
}

} // namespace ZEB
