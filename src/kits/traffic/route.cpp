/*
 * Finds places on a closed line by searching its running distances.
 */
#include "kits/traffic/route.h"

Route::Route(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
    points_.push_back(points_.at(0));
    for (std::size_t i = 1; i < points_.size(); ++i)
        distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
}

Vec3 Route::At(float distance) const {
    const float along = Repeat(distance, Length());
    // Leaving out both ends of the list keeps `next` from 1 to the last index, so `next - 1` is
    // valid too.
    const std::size_t next =
        std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along) - distances_.begin();
    return Lerp(points_[next - 1], points_[next], InverseLerp(distances_[next - 1], distances_[next], along));
}
