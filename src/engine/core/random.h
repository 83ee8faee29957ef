#pragma once

#include <cstdint>

#include "engine/core/globals.h"
#include "engine/core/maths.h"

// A seeded generator that gives the same numbers on every machine. Content that must look the same in every
// run makes one of its own; everything else draws from Random().
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Bits() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    // From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
    float Between(float low, float high) { return low + (high - low) * Value(); }
    // From `first` up to, but not including, `end`; `first` when there is no such number.
    int Int(int first, int end) {
        if (end <= first) return first;
        return static_cast<int>(first + std::int64_t(Bits() % std::uint64_t(std::int64_t(end) - first)));
    }
    bool Chance(float probability) { return Value() < probability; }

    Vec3 InsideUnitSphere() {
        while (true) {
            const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
            if (LengthSquared(point) <= 1) return point;
        }
    }

    // An element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state_;
};

// The application's generator, seeded at launch.
inline RandomGenerator& Random() { return Global<RandomGenerator>(); }
