#pragma once

#include <string>
#include <vector>

// Counts time past a list of milestones, and after the last of them in equal stretches.
struct Milestones {
    enum class Reached { Nothing, Milestone, Plus };

    std::vector<int> KeyPoints; // seconds, rising
    int PlusTime = 1800;        // the length of a stretch

    float Time() const { return static_cast<float>(time_); }
    int PlusCount() const { return plusCount_; }
    bool InPlusTime() const { return inPlusTime_; }
    // Of the milestone that was reached last, as in "1.5".
    std::string Minutes() const;

    // Goes on from a saved state. Without milestones, only `inPlusTime` starts the stretches.
    void Resume(float time, int plusCount, bool inPlusTime = false);
    // Reaches one thing at a time.
    Reached Advance(float seconds);

private:
    double time_ = 0; // A float stops growing by frames after some days of play.
    std::size_t next_ = 0;
    int plusCount_ = 0;
    bool inPlusTime_ = false;
};
