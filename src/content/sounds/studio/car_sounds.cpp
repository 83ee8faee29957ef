/*
 * Synthesises the sounds of the cars. An engine is a train of single firings, spaced by
 * StrokeSeconds and shaped by Firing: Engine turns them into a loop at constant revs, and
 * EngineStart lets the revs flare up behind a starter motor. Squeals, bumps and crashes are
 * layered from the Foley's noises instead. CarSounds hands out the table that ties each Sound to
 * its file name, loudness and recipe, and the catalogue searches it.
 */
#include "content/sounds/studio/catalogue.h"

namespace Studio {
namespace {

constexpr float kExhaustDrive = 1.6f;
// No two cylinders are quite as strong, which is what makes an engine growl instead of buzz.
constexpr std::array kCylinders{1.f, 0.72f, 0.9f, 0.62f};

// Each cylinder fires once in two turns.
constexpr float StrokeSeconds(float revs) { return 2 * 60 / (revs * kCylinders.size()); }

// One cylinder's pulse: a few partials of a struck pipe and a short tap. With higher revs the pipe
// sounds higher and dies away faster, so that pulses which follow closely stay apart. The stroke
// number picks the cylinder, so the four strengths come round in turn.
Signal Firing(Foley& foley, int stroke, float revs) {
    const float effort = revs / kHighLoopRevs, pipe = Lerp(70, 165, effort),
                decay = Lerp(0.016f, 0.005f, effort);
    const float strength = foley.About(kCylinders[stroke % kCylinders.size()]);
    return Struck(pipe,
                  {{1, 1, decay}, {2.1f, 0.6f, decay}, {3.7f, 0.35f, decay / 2}, {6.3f, 0.2f, decay / 3}})
        .Add(foley.Tap(Lerp(700, 1600, effort), 0.004f), 0.3f)
        .WithPeak(strength);
}

Signal Engine(Foley& foley, float revs) {
    constexpr float kSeconds = 2;
    // A whole number of strokes has to fill the loop. At 900 revs a stroke takes 1/30 of a second,
    // so there are 60, or 15 rounds of four cylinders. Revs that are a multiple of 60 give whole
    // rounds; others break the rhythm at the seam.
    const int strokes = RoundToInt(kSeconds / StrokeSeconds(revs));
    Signal exhaust;
    for (int stroke = 0; stroke < strokes; ++stroke)
        exhaust.Add(Firing(foley, stroke, revs), 1, (stroke + 0.25f) * StrokeSeconds(revs));
    // The filter takes out the steady push of the pulses; the silence gives it room to settle.
    const Signal loop = exhaust.Wrapped(kSeconds).Saturate(kExhaustDrive);
    // The sound is in the first half only. What the filter lets ring on into the second half is
    // folded back onto the start, so the seam stays smooth.
    return Silence(2 * kSeconds).Add(loop).HighPass(25).Wrapped(kSeconds);
}

Signal EngineStart(Foley& foley) {
    constexpr float kCranking = 0.55f, kRunning = 1.1f, kFlare = 1700;
    const auto revs = [](float time) {
        // The flare starts at idle, peaks 1700 above it after 0.2 seconds, and has sunk to about
        // 100 above it after 1.1.
        return kIdleLoopRevs + kFlare * (time / 0.2f) * std::exp(1 - time / 0.2f);
    };
    Signal engine;
    int stroke = 0;
    // Each step is as long as a stroke at the revs of that moment, so the firings crowd together
    // as the engine flares.
    for (float time = 0; time < kRunning; time += StrokeSeconds(revs(time)))
        engine.Add(Firing(foley, stroke++, revs(time)), 1, time);
    // The hum runs 0.1 seconds past the cranking and fades out over just that time, while the
    // engine is already coming in.
    const Signal starter = Foley::Hum(170, kCranking + 0.1f)
                               .Add(foley.Hiss(1200, 2, kCranking), 0.6f)
                               .Tremolo(9, 0.8f)
                               .Fade(0.02f, 0.1f);
    return starter.WithPeak(0.45f).Add(engine.Saturate(kExhaustDrive).Fade(0.03f, 0.5f), 1, kCranking);
}

Signal EngineIdleLoop(Foley& foley) { return Engine(foley, kIdleLoopRevs); }

Signal EngineLowLoop(Foley& foley) { return Engine(foley, kLowLoopRevs); }

Signal EngineHighLoop(Foley& foley) { return Engine(foley, kHighLoopRevs); }

Signal TyreSquealLoop(Foley& foley) {
    constexpr float kSeconds = 2;
    Signal squeal = foley.Hiss(1100, 3, kSeconds).Wrapped(kSeconds);
    for (const float hertz : {870, 1040}) {
        // Rubber grips and slips unevenly, so the pitch wanders; a wrapped wander keeps the loop whole.
        const Signal wander = foley.Hiss(9, 0.6f, kSeconds).Wrapped(kSeconds);
        std::size_t i = 0;
        squeal.Add(Silence(kSeconds).Each([&](float, float time) {
            // Both pitches make whole numbers of turns in 2 seconds, 1740 and 2080, so the phase
            // meets itself at the seam. A new pitch or length has to keep that. The overtones are
            // whole multiples of the phase and so close as well.
            const float phase = kTau * hertz * time + 6 * wander.samples[i++];
            return std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.15f * std::sin(3 * phase);
        }),
                   0.4f);
    }
    return squeal;
}

Signal Bump(Foley& foley) {
    return foley.Thud(75, 0.06f)
        .Add(foley.Clank(foley.About(160), 0.06f), 0.5f)
        .Add(foley.Tap(600, 0.03f), 0.4f);
}

// The second clank comes slightly late, as if something else gave way. The grains are added after
// the saturation, so the debris stays crisp while the impact is distorted.
Signal Crash(Foley& foley) {
    return foley.Thud(60, 0.11f)
        .Add(foley.Tap(900, 0.09f), 0.9f)
        .Add(foley.Clank(foley.About(140), 0.16f), 0.8f)
        .Add(foley.Clank(foley.About(370), 0.1f), 0.5f, 0.05f)
        .Saturate(2)
        .Add(foley.Grains(3800, 50, 0.7f).Decay(0.25f), 0.4f, 0.06f);
}

// The number before each recipe is the peak that the recording is brought to, and the one after
// it, where given, is how many takes there are.
constexpr Entry kEntries[] = {
    {Sound::EngineStart, "engine_start", 0.6f, EngineStart},
    {Sound::EngineIdleLoop, "engine_idle_loop", 0.5f, EngineIdleLoop},
    {Sound::EngineLowLoop, "engine_low_loop", 0.5f, EngineLowLoop},
    {Sound::EngineHighLoop, "engine_high_loop", 0.5f, EngineHighLoop},
    {Sound::TyreSquealLoop, "tyre_squeal_loop", 0.45f, TyreSquealLoop},
    {Sound::Bump, "bump", 0.6f, Bump, 3},
    {Sound::Crash, "crash", 0.85f, Crash, 3},
};

} // namespace

std::span<const Entry> CarSounds() { return kEntries; }

} // namespace Studio
