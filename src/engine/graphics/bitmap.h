#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"

// Pixels in memory, row by row from the lower left.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Int2 size, Pixel fill = {}) : size_(size), pixels_(std::size_t(size.x) * size.y, fill) {}

    Int2 Size() const { return size_; }
    Pixel& At(int x, int y) { return pixels_[std::size_t(y) * size_.x + x]; }
    Pixel At(int x, int y) const { return pixels_[std::size_t(y) * size_.x + x]; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

private:
    Int2 size_;
    std::vector<Pixel> pixels_;
};
