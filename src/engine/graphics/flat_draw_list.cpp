/*
 * Groups triangles by batch with a stable counting sort, swapping the result into `indices`.
 */
#include "engine/graphics/flat_draw_list.h"

void FlatDrawList::Seal() {
    if (batchOfTriangle.empty()) return;
    starts_.assign(batches.size(), 0);
    std::uint32_t start = 0;
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        starts_[batch] = start;
        start += batches[batch].indexCount;
    }
    sorted_.resize(indices.size());
    for (std::size_t triangle = 0; triangle < batchOfTriangle.size(); ++triangle) {
        // Counts of 6 and 3 start at 0 and 6; each copied triangle moves its batch's start on by
        // 3.
        std::uint32_t& at = starts_[batchOfTriangle[triangle]];
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(triangle * 3), 3, sorted_.begin() + at);
        at += 3;
    }
    indices.swap(sorted_);
    batchOfTriangle.clear();
}
