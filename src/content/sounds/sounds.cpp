#include "content/sounds/sounds.h"

#include "content/sounds/studio/catalogue.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

using LoadedSounds = std::map<Sound, std::vector<AudioClipPtr>>;

Studio::Recording Load(const Studio::Entry& entry, int take) {
    const std::string path = entry.Path(take);
    if (auto baked = Studio::FromWaveFile(Assets::Read(path).value_or(""))) return std::move(*baked);
    Log::Warning("{} is missing or damaged, so it is synthesised now. Build the game again.", path);
    return entry.Record(take);
}

AudioClipPtr ClipOf(const Studio::Entry& entry, int take) {
    Studio::Recording recording = Load(entry, take);
    return std::make_shared<AudioClip>(
        AudioClip{entry.NameOf(take), Studio::kSampleRate, recording.channels, std::move(recording.samples)});
}

} // namespace

const std::vector<AudioClipPtr>& Sounds::Takes(Sound sound) {
    std::vector<AudioClipPtr>& takes = Global<LoadedSounds>()[sound];
    const Studio::Entry& entry = Studio::EntryOf(sound);
    for (int take = std::ssize(takes); take < entry.takes; ++take) takes.push_back(ClipOf(entry, take));
    return takes;
}

std::vector<AudioClipPtr> Sounds::Playlist() {
    return {Clip(Sound::MusicMorningShift), Clip(Sound::MusicRingRoad), Clip(Sound::MusicQuayside)};
}
