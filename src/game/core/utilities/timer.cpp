/*
 * Takes the frame time off while running, shows tenths with 0 as the floor, then stops and hides
 * its object.
 */
#include "game/core/utilities/timer.h"

#include "engine/device/device.h"
#include "engine/ui/label.h"

void Timer::OnFrame() {
    if (!start) return;
    time -= Time::Delta();
    timerText->SetText(Device::Culture().Fixed(std::max(time, 0.f), 1)); // too short to allocate
    if (time <= 0) StopTimer();
}

void Timer::StopTimer() {
    start = false;
    object->SetActive(false);
}
