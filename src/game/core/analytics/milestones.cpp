#include "game/core/analytics/milestones.h"

#include <fmt/core.h>

#include <algorithm>

std::string Milestones::Minutes() const {
    return fmt::format("{}", static_cast<float>(keyPoints.at(next_ - 1)) / 60);
}

void Milestones::Resume(float time, int plusCount, bool inPlusTime) {
    time_ = time;
    plusCount_ = plusCount;
    next_ = std::ranges::find_if(keyPoints, [&](int point) { return point > time_; }) - keyPoints.begin();
    inPlusTime_ = inPlusTime || (!keyPoints.empty() && next_ == keyPoints.size());
}

Milestones::Reached Milestones::Advance(float seconds) {
    time_ += seconds;
    if (inPlusTime_) {
        if (time_ <= (keyPoints.empty() ? 0 : keyPoints.back()) + (plusCount_ + 1.0) * plusTime)
            return Reached::Nothing;
        ++plusCount_;
        return Reached::Plus;
    }
    if (next_ == keyPoints.size() || time_ <= keyPoints[next_]) return Reached::Nothing;
    inPlusTime_ = ++next_ == keyPoints.size();
    return Reached::Milestone;
}
