/*
 * Makes each note by adding up a few partials, given as a ratio to the pitch, a gain and a decay
 * in seconds. All but the flute go through Held; the flute computes its wave directly, because its
 * pitch wavers. None uses chance, so the same note comes out the same.
 */
#include "content/sounds/studio/instruments.h"

namespace Studio {
namespace {

constexpr float kSustained = 1000; // a decay too slow to hear

// The release is added to the length, so that the fade starts when the hold is over. If the
// partials die sooner, the note ends after seven of the longest decay: 2.9 s for the marimba.
Signal Held(float hertz, float seconds, float attack, float release,
            std::initializer_list<Partial> partials) {
    return Struck(hertz, partials, seconds + release).Fade(attack, release);
}

} // namespace

// The first two partials beat slowly against each other, 0.9 times a second at 440 Hz.
Signal ElectricPiano(float hertz, float seconds) {
    return Held(hertz, seconds, 0.004f, 0.25f,
                {{1, 0.7f, 1.3f},
                 {1.002f, 0.3f, 1.6f},
                 {2, 0.35f, 0.7f},
                 {3, 0.13f, 0.35f},
                 {4, 0.06f, 0.2f},
                 {7.02f, 0.04f, 0.06f}});
}

Signal Guitar(float hertz, float seconds) {
    return Held(hertz, seconds, 0.003f, 0.4f,
                {{1, 0.9f, 0.7f},
                 {2, 0.55f, 0.45f},
                 {3, 0.3f, 0.28f},
                 {4.01f, 0.14f, 0.18f},
                 {6.01f, 0.07f, 0.1f},
                 {7.02f, 0.05f, 0.07f},
                 {9.04f, 0.03f, 0.04f}});
}

Signal Marimba(float hertz, float seconds) {
    return Held(hertz, seconds, 0.002f, 0.6f,
                {{1, 1.3f, 0.42f}, {2, 0.08f, 0.2f}, {4, 0.3f, 0.07f}, {9.9f, 0.06f, 0.015f}});
}

Signal Vibraphone(float hertz, float seconds) {
    return Held(hertz, seconds, 0.003f, 0.5f, {{1, 1, 1.4f}, {4, 0.16f, 0.3f}, {10, 0.025f, 0.05f}})
        .Tremolo(4.5f, 0.3f);
}

Signal Flute(float hertz, float seconds) {
    constexpr float kVibratoHertz = 5, kVibratoDepth = 0.004f, kVibratoOnset = 0.5f;
    const auto blow = [&](float, float time) {
        const float vibrato = Clamp01(time / kVibratoOnset) * std::sin(kTau * kVibratoHertz * time);
        // Dividing by the vibrato's rate makes the depth a share of the pitch: about 1.8 Hz either
        // way at 440 Hz.
        const float phase = hertz * (kTau * time + vibrato * kVibratoDepth / kVibratoHertz);
        return 0.65f * std::sin(phase) + 0.15f * std::sin(2 * phase) + 0.06f * std::sin(3 * phase);
    };
    return Silence(seconds + 0.04f).Each(blow).Decay(2.5f).Fade(0.05f, 0.12f);
}

Signal Strings(float hertz, float seconds) {
    Signal section;
    for (const float detune : {0.9972f, 1.f, 1.0031f}) {
        section.Add(Held(
            hertz * detune, seconds, 0.7f, 0.7f,
            {{1, 0.4f, kSustained}, {2, 0.2f, kSustained}, {3, 0.1f, kSustained}, {4, 0.04f, kSustained}}));
    }
    return section;
}

// The overtones carry it on a phone's speaker, which cannot play the pitch itself.
Signal Bass(float hertz, float seconds) {
    // The hold is 0.04 s short and the release 0.07 s long, so a note overlaps the next by at most
    // 0.03 s.
    return Held(hertz, seconds - 0.04f, 0.008f, 0.07f,
                {{1, 1, 1.1f}, {2, 0.5f, 0.6f}, {3, 0.22f, 0.3f}, {4, 0.1f, 0.15f}});
}

} // namespace Studio
