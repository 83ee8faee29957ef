/*
 * Turns the bytes of a WAV file into a clip by walking its chunks. The search runs first over the
 * file for the outer RIFF chunk, then over its body, past the WAVE mark, for the format and the
 * samples.
 */
#include "engine/audio/wave_file.h"

#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "WAV is little-endian");

// Filled by copying the first 16 bytes of the format chunk, so the order and widths of the fields
// must stay as they are.
struct WaveFormat {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerInstant, bitsPerSample;

    bool Playable() const {
        constexpr int kUncompressed = 1, kHighestRate = 192000;
        return encoding == kUncompressed && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
               sampleRate > 0 && sampleRate <= kHighestRate;
    }
};

// Empty when there is no such chunk, or it is cut short.
std::string_view FindChunk(std::string_view chunks, std::string_view tag) {
    constexpr std::size_t kHeadSize = 8;
    while (chunks.size() >= kHeadSize) {
        std::uint32_t size = 0;
        std::memcpy(&size, chunks.data() + tag.size(), sizeof(size));
        // The loop condition keeps this subtraction from wrapping, and a huge size cannot overflow
        // it as a sum might.
        if (size > chunks.size() - kHeadSize) break;
        if (chunks.starts_with(tag)) return chunks.substr(kHeadSize, size);
        // Chunks are padded to even length: one of 5 bytes takes 8 + 5 + 1 = 14. The minimum
        // covers a last chunk without its padding.
        chunks.remove_prefix(std::min(chunks.size(), kHeadSize + size + size % 2));
    }
    return {};
}

} // namespace

AudioClipPtr DecodeWave(std::string name, std::string_view file) {
    constexpr std::string_view kKind = "WAVE";
    const std::string_view body = FindChunk(file, "RIFF");
    if (!body.starts_with(kKind)) return nullptr;
    const std::string_view head = FindChunk(body.substr(kKind.size()), "fmt "),
                           data = FindChunk(body.substr(kKind.size()), "data");

    WaveFormat format{};
    if (head.size() < sizeof(format)) return nullptr;
    std::memcpy(&format, head.data(), sizeof(format));
    // Only whole instants pass, so stereo data must be a multiple of 4 bytes.
    if (!format.Playable() || data.empty() || data.size() % (format.channels * sizeof(std::int16_t)) != 0)
        return nullptr;

    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), data.data(), data.size());
    return std::make_shared<AudioClip>(
        AudioClip{std::move(name), static_cast<int>(format.sampleRate), format.channels, std::move(samples)});
}
