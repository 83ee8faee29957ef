#include <unistd.h>

#include <fstream>

#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "engine/scene/world.h"
#include "playtest/allocations.h"
#include "playtest/vocabulary.h"

namespace {

using RealClock = std::chrono::steady_clock;

double Hundredths(double value) { return std::round(value * 100) / 100; }
double MillisecondsSince(RealClock::time_point start) {
    return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

double ResidentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return Hundredths(resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

void Stats(Playthrough& game, Words&, Json& answer) {
    game.RequireRunning();
    answer.Set("scene", World::ActiveScene()->Name());
    answer.Set("seconds", Hundredths(game.SecondsPlayed()));
    answer.Set("objects", World::ObjectCount());
    answer.Set("routines", Global<Scheduler>().Count());
    answer.Set("tweens", Tweens::Count());
    answer.Set("rss_mb", ResidentMegabytes());
    answer.Set("real_seconds", Hundredths(game.RealSeconds()));
}

Json Percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&](std::size_t percent) { return Hundredths(samples[samples.size() * percent / 100]); };
    return Json::Record{{"p50", at(50)}, {"p99", at(99)}};
}

void Bench(Playthrough& game, Words& words, Json& answer) {
    game.RequireRunning();
    const long frames = std::max(game.FramesIn(words.Seconds()), 1L);
    Renderer& renderer = game.Graphics();
    renderer.DrawFrame(); // Nothing may have been drawn yet: shaders and uploads are not a frame's cost.
    renderer.Finish();

    // As the game runs when it has no time to spare: each frame is worked out while the last is being
    // finished, and the two meet before the new one is drawn.
    std::vector<double> whole(frames), simulation(frames);
    double drawCalls = 0, triangles = 0;
    long allocatingFrames = 0;
    const std::optional<std::uint64_t> allocatedBefore = AllocationCount();
    for (long i = 0; i < frames; ++i) {
        const std::optional<std::uint64_t> allocatedThen = AllocationCount();
        const RealClock::time_point start = RealClock::now();
        game.Frame();
        simulation[i] = MillisecondsSince(start);
        game.RequireRunning();
        renderer.Prepare();
        renderer.Finish();
        renderer.DrawFrame();
        whole[i] = MillisecondsSince(start);
        drawCalls += renderer.LastFrame().drawCalls;
        triangles += renderer.LastFrame().triangles;
        if (AllocationCount() != allocatedThen) ++allocatingFrames;
    }
    renderer.Finish();
    const std::optional<std::uint64_t> allocated = AllocationCount();

    const auto perFrame = [&](double total) { return Json(Hundredths(total / static_cast<double>(frames))); };
    answer.Set("frame_ms", Percentiles(whole));
    answer.Set("simulation_ms", Percentiles(simulation));
    answer.Set("draw_calls", perFrame(drawCalls));
    answer.Set("triangles", perFrame(triangles));
    answer.Set("allocations_per_frame",
               allocated ? perFrame(static_cast<double>(*allocated - *allocatedBefore)) : Json());
    // A quiet frame allocates nothing; those that do had something happen in them.
    answer.Set("allocating_frames", allocated ? Json(allocatingFrames) : Json());
}

// "played under 600": the seconds of play over all launches, as `stats` gives them.
Condition PlayedUnder(Playthrough& game, Words& words) {
    if (!words.Skip("under")) throw ScriptError("expected played under SECONDS");
    return [&game, limit = words.Seconds()] {
        return Verdict{game.SecondsPlayed() < limit,
                       fmt::format("{:.1f} s have been played", game.SecondsPlayed())};
    };
}

} // namespace

void AddMeasuringWords(Vocabulary& vocabulary) {
    vocabulary.commands.insert({{"stats", &Stats}, {"bench", &Bench}});
    vocabulary.conditions["played"] = &PlayedUnder;
}
