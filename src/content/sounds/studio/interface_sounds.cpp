/*
 * Puts together the short sounds of clicks, purchases and minigames, each by a recipe that layers
 * chimes, buzzes and foley noises at offsets in seconds. The table ties each recipe to its sound,
 * name and peak.
 */
#include "content/sounds/studio/catalogue.h"

namespace Studio {
namespace {

Signal Buzz(int key, float seconds) {
    // Driving the sine to a peak of 3 flattens its tops, which adds the overtones of a buzz; the
    // filter then softens them.
    return Tone(PitchOf(key), seconds).Saturate(3).LowPass(1400).Fade(0.008f, 0.06f);
}

Signal Click(Foley& foley) {
    return Struck(1050, {{1, 1, 0.009f}, {0.5f, 0.6f, 0.012f}, {2.4f, 0.3f, 0.004f}})
        .Add(foley.Tap(3500, 0.002f), 0.3f);
}

Signal Error(Foley&) { return Buzz(55, 0.11f).Add(Buzz(51, 0.2f), 1, 0.14f); }

Signal Coins(Foley& foley) {
    Signal coins = Foley::Chimes({88, 93, 97}, 0.06f, 0.1f);
    // Each coin is 0.05 quieter than the last, from 0.45 down to 0.15. The spread in time grows
    // with the count: the seventh lands between 0.3 and 0.36 s.
    for (int coin = 0; coin < 7; ++coin)
        coins.Add(foley.Clank(foley.About(2900, 0.2f), 0.05f), 0.45f - 0.05f * coin,
                  foley.About(0.055f) * coin);
    return coins;
}

Signal Purchase(Foley& foley) {
    return foley.Knock(300)
        .Add(Coins(foley), 0.35f, 0.05f)
        .Add(Foley::Chimes({79, 84, 88, 91}, 0.05f, 0.2f), 1, 0.08f);
}

Signal MinigameTick(Foley&) { return Struck(780, {{1, 1, 0.012f}, {2.7f, 0.3f, 0.005f}}); }

Signal MinigameHit(Foley& foley) {
    return Foley::Chimes({79, 86}, 0.06f, 0.1f).Add(foley.Grains(4000, 25, 0.2f).Decay(0.1f), 0.4f);
}

Signal MinigameMiss(Foley& foley) { return Buzz(48, 0.2f).Add(foley.Thud(110, 0.03f)); }

Signal MinigameWin(Foley&) {
    // The second set comes 0.012 s apart, close enough to be heard as one chord after three single
    // notes.
    return Foley::Chimes({72, 76, 79}, 0.1f, 0.14f)
        .Add(Foley::Chimes({76, 79, 84, 88}, 0.012f, 0.28f), 1.3f, 0.33f);
}

Signal MinigameLose(Foley&) { return Foley::Chimes({67, 63, 60, 55}, 0.17f, 0.2f); }

constexpr Entry kEntries[] = {
    {Sound::Click, "click", 0.4f, Click},
    {Sound::Error, "error", 0.35f, Error},
    {Sound::Coins, "coins", 0.5f, Coins},
    {Sound::Purchase, "purchase", 0.55f, Purchase},
    {Sound::MinigameTick, "minigame_tick", 0.2f, MinigameTick},
    {Sound::MinigameHit, "minigame_hit", 0.5f, MinigameHit},
    {Sound::MinigameMiss, "minigame_miss", 0.4f, MinigameMiss},
    {Sound::MinigameWin, "minigame_win", 0.55f, MinigameWin},
    {Sound::MinigameLose, "minigame_lose", 0.45f, MinigameLose},
};

} // namespace

std::span<const Entry> InterfaceSounds() { return kEntries; }

} // namespace Studio
