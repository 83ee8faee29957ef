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
    // Its work time is over: the work counts if the line still waits for it.
    void StopAction();
    // The stage is done by another hand. Work on it ends there, and counts for nothing.
    void EndWorkOn(Ref<CarConveerConstructor> car, int stage);
    void HitMetalSound();

private:
    void OnStart() override { PickIdle(); }
    void PickIdle();
    // Stops the work, and its countdown over the line.
    void EndWork();

    // What it was set to work on. The player may finish that stage first, and then the line has moved on.
    Ref<CarConveerConstructor> car_;
    int stage_ = 0;
    RoutineHandle stop_;
};
