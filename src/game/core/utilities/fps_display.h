#pragma once

#include "engine/ui/label.h"

// A small window over the game with the frame rate.
class FPSDisplay final : public Component {
public:
    Rect startRect{{10, 10}, {230, 100}}; // from the upper left
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f; // seconds between readings
    int nbDecimal = 1;

    float GetFps() const { return fps_; }

    void OnStart() override;
    void OnFrame() override;

private:
    void BuildWindow();
    Routine Sample();

    Ref<Label> label_;
    float accum_ = 0, fps_ = 0;
    int frames_ = 0;
};
