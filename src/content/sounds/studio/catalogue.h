#pragma once

#include <span>

#include "content/sounds/studio/foley.h"
#include "content/sounds/studio/recording.h"
#include "content/sounds/studio/sound.h"

namespace Studio {

struct Score;

// How one sound is made: from a recipe, or from a score.
struct Entry {
    Sound sound;
    std::string_view name;
    float peak; // its place in the mix, up to 1
    Signal (*recipe)(Foley&) = nullptr;
    int takes = 1;
    const Score* score = nullptr;

    bool Loops() const { return name.ends_with("_loop"); }
    std::string NameOf(int take) const;
    // Among the assets.
    std::string Path(int take) const { return "sounds/" + NameOf(take) + ".wav"; }
    // The same every time.
    Recording Record(int take) const;
};

const Entry& EntryOf(Sound sound);

// The catalogue's sections, one to a source file.
std::span<const Entry> WalkingSounds();
std::span<const Entry> WorkshopSounds();
std::span<const Entry> CarSounds();
std::span<const Entry> InterfaceSounds();
std::span<const Entry> MusicTracks();

} // namespace Studio
