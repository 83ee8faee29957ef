#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

class Animator;
class CarConveerConstructor;

// A bot that works one stage of the line that it is under.
class BotController final : public Component {
public:
    static constexpr int kWorkTime = 5; // seconds

    Ref<Animator> animator; // with the float "Blend", which picks a way to idle, and the boolean "Work"
    AudioClipPtr hitSound;
    bool busy = false;

    void StartAction();
    void StopAction();
    void HitMetalSound();

private:
    void OnStart() override { PickIdle(); }
    void PickIdle();

    // What it was set to work on. The player may finish that stage first, and then the line has moved on.
    Ref<CarConveerConstructor> car_;
    int stage_ = 0;
};
