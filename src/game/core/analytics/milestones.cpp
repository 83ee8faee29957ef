/*
 * Tracks played time against ascending key points, then against equal plus periods after the last
 * one.
 */
#include "game/core/analytics/milestones.h"

#include <fmt/core.h>

#include <algorithm>

std::string Milestones::Minutes() const {
    // Formats the last point reached, so 90 gives "1.5". Before any point is reached, at() throws.
    return fmt::format("{}", static_cast<float>(KeyPoints.at(next_ - 1)) / 60);
}

void Milestones::Resume(float time, int plusCount, bool inPlusTime) {
    time_ = time;
    plusCount_ = plusCount;
    next_ = std::ranges::find_if(KeyPoints, [&](int point) { return point > time_; }) - KeyPoints.begin();
    inPlusTime_ = inPlusTime || (!KeyPoints.empty() && next_ == KeyPoints.size());
}

Milestones::Reached Milestones::Advance(float seconds) {
    time_ += seconds;
    if (inPlusTime_) {
        // With a last point of 600, a PlusTime of 60 and two periods counted, the next comes after
        // 780.
        if (time_ <= (KeyPoints.empty() ? 0 : KeyPoints.back()) + (plusCount_ + 1.0) * PlusTime)
            return Reached::Nothing;
        ++plusCount_;
        return Reached::Plus;
    }
    if (next_ == KeyPoints.size() || time_ <= KeyPoints[next_]) return Reached::Nothing;
    // One call passes at most one point, so a long step catches up over later calls.
    inPlusTime_ = ++next_ == KeyPoints.size();
    return Reached::Milestone;
}
