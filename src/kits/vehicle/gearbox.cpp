/*
 * Picks a gear from the car's pace, eases the revs towards what that gear implies, and turns both
 * into leverage. Step has to run before Leverage, which reads the gear, revs and change timer it
 * leaves behind.
 */
#include "kits/vehicle/gearbox.h"

#include "engine/core/maths.h"

namespace {

struct Ratio {
    float topPace, leverage;
};

constexpr Ratio kForwardGears[] = {{0.27f, 10.5f}, {0.45f, 8}, {0.64f, 6.3f}, {0.83f, 5.1f}, {1, 4.3f}};
// Both are negative, so a backward pace still gives a positive share of the revs while the torque
// pushes backwards.
constexpr Ratio kReverseGear{-0.22f, -9};
constexpr int kTopGear = std::size(kForwardGears);
// The gap stops hunting: first changes up above 0.27 * 0.95 = 0.257, and second drops back only
// below 0.27 * 0.75 = 0.203.
constexpr float kChangeUp = 0.95f, kChangeDown = 0.75f; // of the top of the lower gear
constexpr float kChangeTime = 0.18f, kPullInChange = 0.4f;
constexpr float kLimiterStart = 0.985f;

const Ratio& RatioOf(int gear) { return gear == Gearbox::kReverse ? kReverseGear : kForwardGears[gear - 1]; }

} // namespace

void Gearbox::SetReverse(bool reverse) {
    if (reverse != InReverse()) gear_ = reverse ? kReverse : 1;
}

void Gearbox::Step(float pace, float throttle, float delta) {
    changing_ = std::max(changing_ - delta, 0.f);
    if (!InReverse() && changing_ == 0) {
        const int before = gear_;
        if (gear_ < kTopGear && pace > RatioOf(gear_).topPace * kChangeUp) ++gear_;
        else if (gear_ > 1 && pace < RatioOf(gear_ - 1).topPace * kChangeDown) --gear_;
        // Only a change up cuts the torque and holds off the next change.
        if (gear_ > before) changing_ = kChangeTime;
    }

    // The clutch slips when pulling away, so the engine answers the pedal before the car does.
    const float share = std::max(pace / RatioOf(gear_).topPace, 0.25f * throttle);
    revs_ = Lerp(revs_, Lerp(kIdleRevs, kTopRevs, share), Approach(10, delta));
}

float Gearbox::Leverage(float pace) const {
    const Ratio& ratio = RatioOf(gear_);
    const float torqueCurve = Lerp(0.85f, 1, InverseLerp(kIdleRevs, kTopRevs / 2, revs_));
    const float limiter = InverseLerp(1.005f, kLimiterStart, pace / ratio.topPace);
    return ratio.leverage * torqueCurve * limiter * (changing_ > 0 ? kPullInChange : 1);
}
