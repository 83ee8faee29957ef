#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"

// One clip that is being played.
struct Voice {
    Ref<AudioSource> source;
    AudioClipPtr clip;
    double position = 0; // seconds
    float volume = 1;
    bool main = false; // the source's own clip, as opposed to one that it plays once
    bool ended = false;
    bool sought = false;
    bool fresh = true; // It began in this frame, none of whose time has passed for it.
    Speaker::Channel channel = Speaker::kNoChannel;
};

// Moves all voices on with the clock, and has a speaker play them if there is one.
class AudioSystem {
public:
    AudioSystem();
    static AudioSystem& Get() { return Global<AudioSystem>(); }

    // Without a speaker the game runs silent, at next to no cost.
    void Connect(std::unique_ptr<Speaker> speaker) { speaker_ = std::move(speaker); }
    Speaker* GetSpeaker() const { return speaker_.get(); }

private:
    friend class AudioSource;

    void Step();
    void Update(double delta);
    static bool Stands(const AudioSource& source);
    static void Advance(Voice& voice, double delta);
    void Sound(Voice& voice, const Pose& ear);

    std::unique_ptr<Speaker> speaker_;
    std::vector<Voice> voices_;
};
