/*
 * Writes a recording as a WAV file in memory: a header of 44 bytes, then the samples as they lie.
 */
#include "content/sounds/studio/recording.h"

#include <bit>

#include "content/sounds/studio/signal.h"

namespace Studio {
namespace {

// Numbers and samples are copied from memory byte for byte, with no swapping.
static_assert(std::endian::native == std::endian::little, "WAV is little-endian");

constexpr std::size_t kSampleSize = sizeof(std::int16_t);

template <class Number>
std::string Bytes(std::size_t value) {
    const auto number = static_cast<Number>(value);
    return {reinterpret_cast<const char*>(&number), sizeof(number)};
}

std::string Header(std::size_t channels, std::size_t dataSize) {
    constexpr auto Short = Bytes<std::uint16_t>, Long = Bytes<std::uint32_t>;
    constexpr int kUncompressed = 1;
    // The two products are bytes a second and bytes an instant; the latter is 4 for two channels
    // of 16 bits.
    const std::string format = Short(kUncompressed) + Short(channels) + Long(kSampleRate) +
                               Long(kSampleRate * channels * kSampleSize) + Short(channels * kSampleSize) +
                               Short(8 * kSampleSize);
    const std::string body = "WAVEfmt " + Long(format.size()) + format + "data" + Long(dataSize);
    // This size counts what follows it: 36 bytes of body and the samples.
    return "RIFF" + Long(body.size() + dataSize) + body;
}

} // namespace

std::string ToWaveFile(const Recording& recording) {
    const std::size_t size = recording.samples.size() * kSampleSize;
    return Header(recording.channels, size)
        .append(reinterpret_cast<const char*>(recording.samples.data()), size);
}

} // namespace Studio
