// Synthesises every sound of the game into a folder of assets. The build runs it.

#include <future>

#include "content/sounds/studio/catalogue.h"
#include "engine/core/files.h"

namespace {

// Runs on a thread of its own for each sound. An exception thrown here is kept in the job's future
// until main asks for it.
void Bake(Sound sound, const std::filesystem::path& folder) {
    const Studio::Entry& entry = Studio::EntryOf(sound);
    for (int take = 0; take < entry.takes; ++take) {
        const std::filesystem::path file = folder / entry.Path(take);
        if (!WriteFile(file, Studio::ToWaveFile(entry.Record(take))))
            throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace

// The try covers the whole body, so wrong usage and failed jobs both end in a message and exit
// code 1.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("Usage: bake_sounds FOLDER");
    std::vector<std::future<void>> jobs;
    jobs.reserve(static_cast<std::size_t>(Sound::Count));
    for (int sound = 0; sound < static_cast<int>(Sound::Count); ++sound)
        jobs.push_back(std::async(std::launch::async, Bake, static_cast<Sound>(sound), argv[1]));
    // get rethrows a job's exception, the first in order of sounds rather than of time. The
    // futures left over still wait for their jobs when the vector is destroyed.
    for (auto& job : jobs) job.get();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
