/*
 * Builds the sounds of doors, tools and machines by layering noises, hums and glides. Ratchet,
 * Latch and Shimmer are building blocks shared by several recipes; the others are reached through
 * the table, which WorkshopSounds hands out. The order within a chain matters, since a treatment
 * such as Fade or WithPeak changes what has been mixed in so far and leaves later layers alone.
 */
#include "content/sounds/studio/catalogue.h"

namespace Studio {
namespace {

Signal Ratchet(Foley& foley, int teeth, float apart) {
    Signal clicks;
    for (int tooth = 0; tooth < teeth; ++tooth) clicks.Add(foley.Clank(1500, 0.008f), 1, tooth * apart);
    return clicks;
}

Signal Latch(Foley& foley) { return foley.Clank(1100, 0.012f).Add(foley.Knock(380), 0.9f, 0.06f); }

Signal Shimmer(Foley& foley, float fromHertz, float toHertz) {
    constexpr float kSeconds = 0.5f;
    Signal sweep = foley.Whoosh(2 * fromHertz, 2 * toHertz, kSeconds);
    // The gain falls as the ratio rises: 0.6, 0.4 and about 0.3. Sweeping from 300 to 1500 Hz, the
    // middle glide runs from 450 to 2250.
    for (const float ratio : {1.f, 1.5f, 2.01f})
        sweep.Add(Glide(ratio * fromHertz, ratio * toHertz, kSeconds), 0.6f / ratio);
    sweep = sweep.Tremolo(28, 0.5f).Fade(0.1f, 0.3f);
    // The echoes are taken from the faded sweep and added last, so the fade does not cut off their
    // tail.
    return sweep.Add(sweep.Echoes(0.6f), 0.5f);
}

Signal Take(Foley& foley) {
    return foley.Whoosh(500, 1500, 0.13f)
        .WithPeak(0.5f)
        .Add(foley.Knock(420), 1, 0.04f)
        .Add(foley.Clank(900, 0.04f), 0.3f, 0.07f);
}

Signal Drop(Foley& foley) {
    return foley.Thud(95, 0.05f)
        .Add(foley.Clank(240, 0.08f), 0.6f)
        .Add(foley.Clank(310, 0.05f), 0.25f, 0.14f);
}

Signal Fit(Foley& foley) {
    // The clicks start at 0, 0.035, 0.07 and 0.105 s, ahead of the thud at 0.17. Their peak is set
    // first, so the gains that follow are measured against 0.45.
    return Ratchet(foley, 4, 0.035f)
        .WithPeak(0.45f)
        .Add(foley.Thud(120, 0.04f), 1, 0.17f)
        .Add(foley.Clank(480, 0.07f), 0.7f, 0.17f)
        .Add(Foley::Chimes({84}, 0, 0.1f), 0.2f, 0.2f);
}

Signal Wrench(Foley& foley) { return Ratchet(foley, 7, 0.034f).Add(Ratchet(foley, 7, 0.03f), 1, 0.4f); }

Signal Weld(Foley& foley) {
    constexpr float kSeconds = 1.2f;
    // Saturating comes before the tremolo, because rounding off the peaks afterwards would flatten
    // its swing.
    const Signal arc = Foley::Hum(100, kSeconds).Saturate(5).Tremolo(13, 0.5f);
    return foley.Grains(3400, 260, kSeconds)
        .Add(foley.Hiss(4500, 0.8f, kSeconds), 0.3f)
        .Add(arc.Fade(0.02f, 0.2f), 0.13f)
        .Fade(0.01f, 0.3f);
}

Signal SprayLoop(Foley& foley) {
    return foley.Hiss(5500, 1.2f, 1.5f).Add(foley.Hiss(2300, 3, 1.5f), 0.25f).Wrapped(1.5f);
}

Signal DoorOpen(Foley& foley) { return Latch(foley).Add(foley.Whoosh(220, 480, 0.6f), 0.35f, 0.1f); }

Signal DoorClose(Foley& foley) {
    return foley.Thud(80, 0.06f).Add(foley.Knock(150), 0.8f).Add(Latch(foley), 0.35f, 0.02f);
}

Signal CarDoorOpen(Foley& foley) {
    return Latch(foley)
        .Add(foley.Thud(130, 0.03f), 0.9f, 0.06f)
        .Add(foley.Whoosh(350, 700, 0.3f), 0.2f, 0.08f);
}

Signal CarDoorClose(Foley& foley) {
    return foley.Thud(72, 0.06f).Add(foley.Tap(420, 0.03f), 0.7f).Add(foley.Clank(700, 0.02f), 0.3f, 0.025f);
}

Signal Shutter(Foley& foley) {
    constexpr float kSeconds = 2, kPerSlat = 0.085f;
    Signal door = Foley::Hum(82, kSeconds).WithPeak(0.3f).Add(foley.Hiss(500, 1, kSeconds), 0.3f);
    // Slats clank while their start is below 2 s, which makes 24 of them, the last at 1.955 s. The
    // closing thud is added after the fade and so lands at full strength.
    for (int slat = 0; slat * kPerSlat < kSeconds; ++slat)
        door.Add(foley.Clank(foley.About(330), 0.035f), 0.5f, slat * kPerSlat);
    return door.Fade(0.25f, 0.4f)
        .Add(foley.Thud(80, 0.06f).Add(foley.Clank(170, 0.12f), 0.5f), 0.8f, kSeconds);
}

Signal ConveyorLoop(Foley& foley) {
    // The half step in the start times puts the first knock at 0.083 s and the last at 1.917 s, so
    // the gap of 0.167 s also holds across the seam. Keep the count even: with an odd one the loop
    // would end and begin on the same 260 Hz knock.
    constexpr int kRollers = 12;
    constexpr float kSeconds = 2;
    Signal belt = Foley::Hum(60, kSeconds).WithPeak(0.5f).Add(foley.Hiss(380, 0.8f, kSeconds), 0.5f);
    for (int roller = 0; roller < kRollers; ++roller)
        belt.Add(foley.Knock(roller % 2 ? 340 : 260), 0.4f, (roller + 0.5f) * kSeconds / kRollers);
    return belt.Wrapped(kSeconds);
}

Signal Switch(Foley& foley) {
    return foley.Tap(2400, 0.004f).Add(foley.Knock(520).Add(foley.Thud(150, 0.015f), 0.6f), 1, 0.05f);
}

Signal LiftLoop(Foley& foley) {
    // The tone makes 1440 whole cycles in 2 s, so its end meets its beginning in step. A new pitch
    // or length should keep that product whole.
    return Foley::Hum(90, 2)
        .Tremolo(6, 0.2f)
        .Add(Tone(720, 2), 0.06f)
        .Add(foley.Hiss(700, 1.5f, 2), 0.3f)
        .Wrapped(2);
}

Signal JumpPad(Foley& foley) {
    return Glide(140, 620, 0.45f)
        .Tremolo(24, 0.6f)
        .Decay(0.2f)
        .Fade(0.004f, 0.15f)
        .Add(foley.Thud(90, 0.04f), 0.8f)
        .Add(foley.Whoosh(500, 2500, 0.5f), 0.3f);
}

Signal TeleportOut(Foley& foley) { return Shimmer(foley, 300, 1500); }

Signal TeleportIn(Foley& foley) { return Shimmer(foley, 1500, 300); }

constexpr Entry kEntries[] = {
    {Sound::Take, "take", 0.5f, Take},
    {Sound::Drop, "drop", 0.6f, Drop},
    {Sound::Fit, "fit", 0.7f, Fit},
    {Sound::Wrench, "wrench", 0.5f, Wrench},
    {Sound::Weld, "weld", 0.5f, Weld},
    {Sound::SprayLoop, "spray_loop", 0.3f, SprayLoop},
    {Sound::DoorOpen, "door_open", 0.45f, DoorOpen},
    {Sound::DoorClose, "door_close", 0.6f, DoorClose},
    {Sound::CarDoorOpen, "car_door_open", 0.5f, CarDoorOpen},
    {Sound::CarDoorClose, "car_door_close", 0.75f, CarDoorClose},
    {Sound::Shutter, "shutter", 0.5f, Shutter},
    {Sound::ConveyorLoop, "conveyor_loop", 0.35f, ConveyorLoop},
    {Sound::Switch, "switch", 0.5f, Switch},
    {Sound::LiftLoop, "lift_loop", 0.3f, LiftLoop},
    {Sound::JumpPad, "jump_pad", 0.55f, JumpPad},
    {Sound::TeleportOut, "teleport_out", 0.45f, TeleportOut},
    {Sound::TeleportIn, "teleport_in", 0.45f, TeleportIn},
};

} // namespace

std::span<const Entry> WorkshopSounds() { return kEntries; }

} // namespace Studio
