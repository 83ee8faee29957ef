/*
 * Runs one spell of a bot's work: StartAction notes the car and the stage and schedules
 * StopAction, which moves the line on only if it still waits at both. EndWork is the shared way
 * out, also taken when EndWorkOn reports the stage as done.
 */
#include "game/workshop/bots/bot_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/core/utilities/timer.h"
#include "game/workshop/conveyor/conveyor_controller.h"

namespace {
constexpr int kIdleVariants = 3;
}

void BotController::PickIdle() {
    animator->SetFloat("Blend", static_cast<float>(Random().Int(0, kIdleVariants)));
}

void BotController::StartAction() {
    // A second start during work is ignored, so the noted car and stage stay.
    if (std::exchange(busy, true)) return;
    const ConveyorController& line = *object->GetInParents<ConveyorController>();
    car_ = line.carConstructor;
    stage_ = line.CurrentIndexMove();
    animator->SetBool("Work", true);
    stop_ = CallAfter(kWorkTime, {this, &BotController::StopAction});
}

void BotController::StopAction() {
    ConveyorController& line = *object->GetInParents<ConveyorController>();
    // Worked out before EndWork, which clears busy.
    const bool awaited =
        busy && line.busy && line.carConstructor == car_ && line.CurrentIndexMove() == stage_;
    EndWork();
    if (!awaited) return;
    line.EndWorkBot();
    line.NextPoint();
}

void BotController::EndWorkOn(Ref<CarConveerConstructor> car, int stage) {
    if (busy && car_ == car && stage_ == stage) EndWork();
}

void BotController::EndWork() {
    stop_.Stop();
    // An idle bot must not stop the line's timer.
    if (busy) object->GetInParents<ConveyorController>()->timer->StopTimer();
    animator->SetBool("Work", false);
    busy = false;
    PickIdle();
    object->Get<AudioSource>()->Stop();
}

void BotController::HitMetalSound() {
    AudioSource& source = *object->Get<AudioSource>();
    if (busy && !source.Playing()) source.PlayOnce(hitSound);
}
