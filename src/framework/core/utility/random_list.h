#pragma once

#include <cstdlib>
#include <vector>

#include "framework/core/utility/collections.h"

namespace ZEB::Utility {

// A list that hands out its elements in a shuffled order, round after round.
template <class T>
class RandomList : public std::vector<T> {
public:
    // Empty, with room for `capacity` elements: a list of n default elements would hand them out.
    explicit RandomList(std::size_t capacity = 0) { this->reserve(capacity); }
    explicit RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

    int index = 0; // of the element handed out last

    // Shuffles anew once the list has grown or shrunk by more than one.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(lastShuffled_ - count) > 1) {
            Utils::ShuffleThis(*this);
            lastShuffled_ = count;
            index = 0;
        }
        index = (index + 1) % count;
        return (*this)[index];
    }

    void ForceShuffle() { lastShuffled_ = kNever; }

private:
    static constexpr int kNever = -3;

    int lastShuffled_ = kNever;
};

} // namespace ZEB::Utility
