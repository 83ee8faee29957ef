/*
 * Builds the sounds of moving on foot and in water as chains that begin with one noise and lay
 * others over it. A recipe draws its raw noises from a Foley and gives a finished Signal. In Add
 * the second argument is a gain and the third a start in seconds, so a layer with no start begins
 * together with the first noise. The table near the end ties the recipes to their Sound values,
 * and WalkingSounds hands that table out.
 */
#include "content/sounds/studio/catalogue.h"

namespace Studio {
namespace {

constexpr int kSteps = 5;

// `contact` is run twice instead of copied, so the toe need not be identical to the heel. The toe
// has 0.45 of the gain and starts `roll` seconds later. Add gives a reference to the temporary
// that it grew, and returning a Signal by value copies it out before the temporary is gone.
template <class Contact>
Signal HeelAndToe(Foley& foley, Contact contact) {
    const float roll = foley.About(0.07f, 0.2f);
    return contact().Add(contact(), 0.45f, roll);
}

Signal StepConcrete(Foley& foley) {
    return HeelAndToe(foley, [&] { return foley.Thud(120, 0.018f).Add(foley.Tap(1300, 0.012f), 0.7f); });
}

Signal StepAsphalt(Foley& foley) {
    return HeelAndToe(foley, [&] {
        return foley.Thud(100, 0.02f)
            .Add(foley.Tap(750, 0.016f), 0.5f)
            .Add(foley.Grains(2800, 24, 0.1f).Decay(0.06f), 0.4f);
    });
}

Signal StepGrass(Foley& foley) {
    return HeelAndToe(foley, [&] {
        return foley.Thud(80, 0.025f)
            .Add(foley.Whoosh(2600, 1500, 0.16f), 0.35f)
            .Add(foley.Grains(4200, 50, 0.15f).Decay(0.1f), 0.35f);
    });
}

Signal StepMetal(Foley& foley) {
    return HeelAndToe(
        foley, [&] { return foley.Thud(130, 0.018f).Add(foley.Clank(foley.About(290), 0.07f), 0.8f); });
}

Signal StepWood(Foley& foley) {
    return HeelAndToe(foley, [&] { return foley.Thud(100, 0.022f).Add(foley.Knock(190)); });
}

Signal StepWater(Foley& foley) {
    return foley.Whoosh(700, 1900, 0.25f).Add(foley.Bubbles(950, 12, 0.25f), 0.7f, 0.05f);
}

Signal Jump(Foley& foley) { return foley.Tap(900, 0.02f).Add(foley.Whoosh(400, 1100, 0.22f), 0.7f); }

Signal Land(Foley& foley) {
    return foley.Thud(85, 0.05f).Add(foley.Tap(900, 0.025f), 0.5f).Add(foley.Thud(110, 0.025f), 0.6f, 0.045f);
}

Signal Dash(Foley& foley) { return foley.Whoosh(1600, 350, 0.35f); }

Signal LadderGrab(Foley& foley) { return foley.Thud(170, 0.015f).Add(foley.Clank(520, 0.08f), 0.6f); }

Signal LadderLoop(Foley& foley) {
    // Four rungs of 0.42 s make a loop of 1.68 s, with grabs at 0.05, 0.47, 0.89 and 1.31 s. Any
    // ringing past the end is folded into the beginning, and the first grab of the next round
    // again comes 0.42 s after the last.
    constexpr int kRungs = 4;
    constexpr float kPerRung = 0.42f;
    Signal climb;
    for (int rung = 0; rung < kRungs; ++rung)
        climb.Add(LadderGrab(foley), foley.About(1, 0.25f), rung * kPerRung + 0.05f);
    return climb.Wrapped(kRungs * kPerRung);
}

Signal Splash(Foley& foley) {
    return foley.Tap(1700, 0.13f)
        .Add(foley.Thud(110, 0.06f), 0.6f)
        .Add(foley.Bubbles(1000, 45, 0.7f).Decay(0.4f), 0.6f, 0.08f);
}

Signal DeepSplash(Foley& foley) {
    return foley.Thud(70, 0.14f)
        .Add(foley.Tap(700, 0.2f), 0.8f)
        .Add(foley.Bubbles(380, 60, 1.1f).Decay(0.6f), 0.8f, 0.1f);
}

Signal DiveIn(Foley& foley) {
    return foley.Whoosh(1400, 180, 0.5f).Add(foley.Bubbles(400, 20, 0.5f), 0.8f, 0.12f);
}

Signal DiveOut(Foley& foley) {
    return foley.Whoosh(300, 2400, 0.35f).Add(foley.Bubbles(1500, 16, 0.5f).Decay(0.35f), 0.6f, 0.2f);
}

Signal SwimLoop(Foley& foley) {
    constexpr int kStrokes = 3;
    constexpr float kPerStroke = 1.1f;
    // Signal has no treatment that just scales, so the hiss is brought down to 0.15 by mixing it
    // into an empty signal, which grows to hold it.
    Signal water = Signal().Add(foley.Hiss(600, 0.7f, kStrokes * kPerStroke), 0.15f);
    for (int stroke = 0; stroke < kStrokes; ++stroke)
        water.Add(foley.Whoosh(450, 1400, 0.7f).Add(foley.Bubbles(850, 16, 0.7f), 0.6f, 0.25f), 1,
                  stroke * kPerStroke);
    return water.Wrapped(kStrokes * kPerStroke);
}

Signal UnderwaterLoop(Foley& foley) {
    return foley.Hiss(120, 0.8f, 4).Add(foley.Bubbles(330, 22, 4), 0.4f).Wrapped(4);
}

constexpr Entry kEntries[] = {
    {Sound::StepConcrete, "step_concrete", 0.45f, StepConcrete, kSteps},
    {Sound::StepAsphalt, "step_asphalt", 0.42f, StepAsphalt, kSteps},
    {Sound::StepGrass, "step_grass", 0.32f, StepGrass, kSteps},
    {Sound::StepMetal, "step_metal", 0.45f, StepMetal, kSteps},
    {Sound::StepWood, "step_wood", 0.45f, StepWood, kSteps},
    {Sound::StepWater, "step_water", 0.42f, StepWater, kSteps},
    {Sound::Jump, "jump", 0.3f, Jump},
    {Sound::Land, "land", 0.6f, Land},
    {Sound::Dash, "dash", 0.4f, Dash, 2},
    {Sound::LadderGrab, "ladder_grab", 0.4f, LadderGrab},
    {Sound::LadderLoop, "ladder_loop", 0.35f, LadderLoop},
    {Sound::Splash, "splash", 0.65f, Splash, 3},
    {Sound::DeepSplash, "deep_splash", 0.7f, DeepSplash},
    {Sound::DiveIn, "dive_in", 0.45f, DiveIn, 2},
    {Sound::DiveOut, "dive_out", 0.45f, DiveOut, 2},
    {Sound::SwimLoop, "swim_loop", 0.35f, SwimLoop},
    {Sound::UnderwaterLoop, "underwater_loop", 0.35f, UnderwaterLoop},
};

} // namespace

std::span<const Entry> WalkingSounds() { return kEntries; }

} // namespace Studio
