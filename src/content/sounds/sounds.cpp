/*
 * Loads the game's sounds on demand and keeps them in one global map. Takes asks the catalogue how
 * many there are and has ClipOf read each from its baked file, or synthesise it if that fails.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/studio/catalogue.h"
#include "engine/audio/wave_file.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

using LoadedSounds = std::map<Sound, std::vector<AudioClipPtr>>;

AudioClipPtr ClipOf(const Studio::Entry& entry, int take) {
    const std::string name = entry.NameOf(take), path = entry.Path(take);
    // A file that cannot be read counts as empty data, so it ends in the same fallback as a
    // damaged one.
    if (AudioClipPtr baked = DecodeWave(name, Assets::Read(path).value_or(""))) return baked;
    Log::Warning("{} is missing or damaged, so it is synthesised now. Build the game again.", path);
    return DecodeWave(name, Studio::ToWaveFile(entry.Record(take)));
}

} // namespace

const std::vector<AudioClipPtr>& Sounds::Takes(Sound sound) {
    std::vector<AudioClipPtr>& takes = Global<LoadedSounds>()[sound];
    const Studio::Entry& entry = Studio::EntryOf(sound);
    // It starts from what is already loaded, so a second call adds nothing. The map never moves
    // its elements, so the returned reference stays valid.
    for (int take = std::ssize(takes); take < entry.takes; ++take) takes.push_back(ClipOf(entry, take));
    return takes;
}

std::vector<AudioClipPtr> Sounds::Playlist() {
    return {Clip(Sound::MusicMorningShift), Clip(Sound::MusicRingRoad), Clip(Sound::MusicQuayside)};
}
