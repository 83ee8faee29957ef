#pragma once

#include <cstdint>

#include "engine/core/maths.h"

// A colour as it is shown (sRGB), each channel from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// A colour in four bytes, as textures and vertices hold it.
struct Pixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color c) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color ToColor(Pixel p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f}; }
