#pragma once

#include "engine/scene/object.h"

class Label;

// A countdown on a label in the world, which hides its object at zero.
class Timer final : public Component {
public:
    Ref<Label> timerText;
    float time = 0; // seconds left
    bool start = false;

    // The caller shows the object.
    void StartTimer(int timer) {
        time = static_cast<float>(timer);
        start = true;
    }
    // Hides it before its time, as at zero.
    void StopTimer();

    void OnFrame() override;
};
