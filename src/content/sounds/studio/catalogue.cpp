/*
 * Turns catalogue entries into 16-bit recordings. Record either performs a score or runs a recipe
 * with a seeded Foley, and Master scales the result to the entry's peak. EntryOf finds an entry by
 * going through the sections in turn.
 */
#include "content/sounds/studio/catalogue.h"

#include <fmt/core.h>

#include "content/sounds/studio/score.h"

namespace Studio {
namespace {

constexpr float kFullScale = 32767;
constexpr float kLowestAudible = 25;

// One gain serves all channels, which keeps their balance: a peak of 0.5 puts the loudest sample
// of them all at 16384. Samples are interleaved, so each channel must be at least as long as the
// first.
Recording Master(std::span<const Signal> channels, float peak) {
    float loudest = 0;
    for (const Signal& channel : channels) loudest = std::max(loudest, channel.Peak());
    const float gain = kFullScale * peak / loudest;

    Recording recording{static_cast<int>(channels.size())};
    recording.samples.reserve(channels.size() * channels.front().samples.size());
    for (std::size_t i = 0; i < channels.front().samples.size(); ++i) {
        for (const Signal& channel : channels)
            recording.samples.push_back(static_cast<std::int16_t>(std::lround(gain * channel.samples[i])));
    }
    return recording;
}

// It begins and ends in silence, so that it never clicks.
Signal Tidied(const Signal& sound) { return sound.HighPass(kLowestAudible).Fade(0.0005f, 0.01f); }

} // namespace

// Takes count from 0 but names from 1, so the first of three bumps is bump_1.
std::string Entry::NameOf(int take) const {
    return takes == 1 ? std::string(name) : fmt::format("{}_{}", name, take + 1);
}

Recording Entry::Record(int take) const {
    if (score) return Master(Perform(*score), peak);
    // The seed differs for each sound and take, as long as takes stay below 256: sound 3, take 2
    // gives 770.
    Foley foley(std::uint64_t(sound) << 8 | take);
    const Signal made = recipe(foley);
    // A loop is left as it is, since fading its ends would leave a gap at every repeat.
    return Master(std::array{Loops() ? made : Tidied(made)}, peak);
}

const Entry& EntryOf(Sound sound) {
    for (const auto section : {WalkingSounds, WorkshopSounds, CarSounds, InterfaceSounds, MusicTracks}) {
        for (const Entry& entry : section()) {
            if (entry.sound == sound) return entry;
        }
    }
    throw std::logic_error(fmt::format("Sound {} is not in the catalogue.", static_cast<int>(sound)));
}

} // namespace Studio
