#pragma once

#include "engine/ui/canvas.h"
#include "framework/core/scheduling/do_smooth_instruction.h"

namespace ZEB::Utils {

// Fades a group in unscaled time. With `toggle_object`, its object is active only while it can be seen.
inline Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action callback,
                          bool toggle_object) {
    target = Clamp01(target);
    if (toggle_object && target > 0.99f) group->object->SetActive(true);
    const auto show = [group](float alpha) { group->alpha = alpha; };
    co_await DoSmoothInstruction(group->alpha, target, duration, show).SetUnscaleTime(true).Run();
    if (toggle_object && target < 0.01f) group->object->SetActive(false);
    callback();
}

} // namespace ZEB::Utils
