#pragma once

// An automatic gearbox, and the revs of the engine behind it. Its gears are spread over the vehicle's top
// speed, whatever tuning makes of that.
class Gearbox {
public:
    static constexpr int kReverse = -1;
    static constexpr float kIdleRevs = 900, kTopRevs = 6400;

    // `pace` is the forward speed as a share of the top speed.
    void Step(float pace, float throttle, float delta);
    void SetReverse(bool reverse);

    // From 1, or kReverse.
    int Gear() const { return gear_; }
    bool InReverse() const { return gear_ == kReverse; }
    float Revs() const { return revs_; }
    // Torque at the wheels for each unit of the engine's greatest. It is negative in reverse, dips in a
    // change of gear, and fades to nothing at the top of the last gear.
    float Leverage(float pace) const;

private:
    int gear_ = 1;
    float revs_ = kIdleRevs;
    float changing_ = 0; // seconds left
};
