#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/maths.h"

// A value over time, through keys in rising order. Before the first and after the last it stays level.
template <class Value>
struct CurveOf {
    struct Key {
        float time;
        Value value;
    };

    std::vector<Key> keys;
    bool smooth = true; // else straight from key to key

    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    Value At(float time) const {
        if (keys.empty()) return Value();
        const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
        if (next == 0 || next == keys.size()) return next == 0 ? keys.front().value : keys.back().value;

        const Key &a = keys[next - 1], &b = keys[next];
        const float span = b.time - a.time, t = (time - a.time) / span;
        if (!smooth) return a.value + (b.value - a.value) * t;
        return a.value + (b.value - a.value) * (t * t * (3 - 2 * t)) +
               (Slope(next - 1) * (1 - t) - Slope(next) * t) * (t * (1 - t) * span);
    }

private:
    Value Slope(std::size_t key) const {
        if (key == 0 || key + 1 == keys.size()) return Value();
        return (keys[key + 1].value - keys[key - 1].value) / (keys[key + 1].time - keys[key - 1].time);
    }
};

using Curve = CurveOf<float>;
