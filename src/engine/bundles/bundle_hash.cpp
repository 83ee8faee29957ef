/*
 * Converts a version between four 32-bit words and 32 hexadecimal digits, first word first, so
 * Version(1) is written as 31 zeros and a 1.
 */
#include "engine/bundles/bundle_hash.h"

#include <fmt/core.h>

#include <charconv>

std::optional<BundleHash> BundleHash::Parse(std::string_view text) {
    constexpr std::size_t kDigits = 8;
    BundleHash hash;
    if (text.size() != kDigits * hash.words.size()) return std::nullopt;
    const char* next = text.data();
    for (std::uint32_t& word : hash.words) {
        const char* end = next + kDigits;
        // Parsing must use up all eight digits, so a stop at any other character refuses the text.
        if (std::from_chars(std::exchange(next, end), end, word, 16).ptr != end) return std::nullopt;
    }
    return hash;
}

std::string BundleHash::ToString() const {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}
