/*
 * Checks the sound files as they are loaded, sample by sample, then the fallback that synthesises
 * a sound whose file is unusable, and last the text notation for melodies and chords. The limits
 * are in units of 16-bit samples.
 */
#include "content/sounds/sounds.h"

#include <numeric>

#include "content/sounds/studio/catalogue.h"
#include "content/sounds/studio/notation.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace {

using SoundsTest = EngineTest;

// How sharply the wave bends at a sample of a loop. A click is a bend far sharper than the others.
int Bend(const std::vector<std::int16_t>& loop, std::size_t at) {
    // Adding the size before taking one away keeps the unsigned index from wrapping below zero, so
    // sample 0 has the last one as its neighbour. An even climb of 0, 100, 200 gives 0, a spike of
    // 0, 100, 0 gives 200.
    return std::abs(loop[(at + loop.size() - 1) % loop.size()] - 2 * loop[at] + loop[(at + 1) % loop.size()]);
}

void ExpectNoSeam(const std::vector<std::int16_t>& loop) {
    int sharpestNearby = 0;
    for (std::size_t i = 1; i < 400; ++i)
        sharpestNearby = std::max({sharpestNearby, Bend(loop, i), Bend(loop, loop.size() - 1 - i)});
    // The two samples at the seam are measured against 399 on either side of it, so a harsh sound
    // may bend more there than a soft one.
    EXPECT_LE(std::max(Bend(loop, 0), Bend(loop, loop.size() - 1)), 1.5 * sharpestNearby);
}

TEST_F(SoundsTest, EverySoundIsBakedAudibleAndFreeOfClippingAndClicks) {
    for (int number = 0; number < static_cast<int>(Sound::Count); ++number) {
        const auto sound = static_cast<Sound>(number);
        for (const AudioClipPtr& clip : Sounds::Takes(sound)) {
            SCOPED_TRACE(clip->name);
            const auto& samples = clip->samples;
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_THAT(std::max<int>(-lowest, highest),
                        testing::AllOf(testing::Gt(5000), testing::Lt(30000)));
            // The 0.0 makes the sum a double. A mean far from zero would be a constant offset.
            EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 100);
            if (Studio::EntryOf(sound).Loops()) ExpectNoSeam(samples);
            else EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 30);
        }
    }
    // Nothing was logged, so no clip above came from the fallback.
    EXPECT_EQ(TakeLogged("missing or damaged"), 0);
}

TEST_F(SoundsTest, TakesDifferAndTracksLastAMinute) {
    const auto& steps = Sounds::Takes(Sound::StepGrass);
    EXPECT_NE(steps.at(0)->samples, steps.at(1)->samples);
    for (const AudioClipPtr& track : Sounds::Playlist()) EXPECT_GE(track->Length(), 60) << track->name;
}

TEST_F(SoundsTest, AMissingOrDamagedFileIsSynthesisedAgain) {
    const AudioClipPtr baked = Sounds::Clip(Sound::Coins);
    const std::string file = Assets::Read("sounds/coins.wav").value();
    // No file at all, one cut short, and one whose first byte is wrong.
    for (const auto& damaged :
         std::vector<std::optional<std::string>>{{}, file.substr(0, 1000), "x" + file.substr(1)}) {
        Restart();
        Assets::Override("sounds/coins.wav", damaged);
        // Synthesis has to be repeatable to the sample for this to hold.
        EXPECT_EQ(Sounds::Clip(Sound::Coins)->samples, baked->samples);
        EXPECT_EQ(TakeLogged("sounds/coins.wav is missing or damaged"), 1);
    }
}

TEST(Notation, ReadsNotesAndChordsAndRefusesMistakes) {
    using testing::ElementsAre, testing::FieldsAre;
    // The rest yields no note but takes up time, so Bb4 starts at 4. Each bar adds up to 8.
    EXPECT_THAT(Studio::ReadMelody("A4:2 -:2 Bb4:4 | F#5:8"),
                ElementsAre(FieldsAre(69, 0, 2), FieldsAre(70, 4, 4), FieldsAre(78, 8, 8)));
    EXPECT_THAT(Studio::ReadChords("D/F#"), ElementsAre(FieldsAre(42, 45, ElementsAre(57, 62, 66, 69))));
    // A bar of 7, a letter that names no note, and a note without its octave.
    for (const char* melody : {"A4:7", "H4:8", "A:8"})
        EXPECT_THROW(Studio::ReadMelody(melody), std::invalid_argument);
    EXPECT_THROW(Studio::ReadChords("Cmaj13"), std::invalid_argument);
}

} // namespace
