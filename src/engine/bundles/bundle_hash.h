#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The version of a bundle: a digest of its contents, or a plain number.
struct BundleHash {
    std::array<std::uint32_t, 4> words{};

    static BundleHash Version(std::uint32_t number) { return {{0, 0, 0, number}}; }
    // As 32 hexadecimal digits.
    static std::optional<BundleHash> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const BundleHash&) const = default;
};
