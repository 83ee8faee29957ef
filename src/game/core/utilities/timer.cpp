#include "game/core/utilities/timer.h"

#include "engine/ui/label.h"

void Timer::OnFrame() {
    if (!start) return;
    time -= Time::Delta();
    timerText->SetText(fmt::format("{:.1f}", std::max(time, 0.f))); // too short to allocate
    if (time <= 0) StopTimer();
}

void Timer::StopTimer() {
    start = false;
    object->SetActive(false);
}
