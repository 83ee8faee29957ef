/*
 * Turns a few hand-set body poses into the animation clips that figures share. A `Stance` holds
 * the angles of a whole body, `Through` spreads timed stances over one track per joint, and
 * `Cycle` and `Gait` work out the times for repeating movements. `ClipSet` builds the clips in its
 * constructor and keeps them behind pointers to const, and `FigureClips` hands out that one list.
 */
#include "content/models/figures/figure_clips.h"

#include "engine/core/globals.h"

namespace {

// Degrees forward, but for the knees, which bend back.
struct Side {
    float arm = 0, elbow = 8, spread = 5;
    float thigh = 0, knee = 0;
};

struct Stance {
    float drop = 0; // m, of the hips
    float bow = 0, twist = 0;
    float nod = 0, glance = 0;
    Side left, right;

    // The sides change places, and only the turns to left or right change sign. The values are
    // listed by position, so the list must follow the order in which the members are declared.
    Stance Mirrored() const { return {drop, bow, -twist, nod, -glance, right, left}; }
    Stance WithArms(const Side& arms) const {
        Stance stance = *this;
        for (Side* side : {&stance.left, &stance.right})
            *side = {arms.arm, arms.elbow, arms.spread, side->thigh, side->knee};
        return stance;
    }
};

using Keys = std::vector<std::pair<float, Stance>>;

// The last key's time becomes the clip's length, so `keys` must not be empty and should be in
// order of time. The joint names have to match those that `AddFigure` gives to a figure's
// children.
AnimationClip Through(std::string name, const Keys& keys) {
    AnimationClip clip{.name = std::move(name), .length = keys.back().first};
    const auto track = [&](std::string joint, AnimationClip::Channel channel, const auto& value) {
        CurveOf<Vec3>& curve =
            clip.tracks.emplace_back(AnimationClip::Track{std::move(joint), channel}).curve;
        for (const auto& [time, stance] : keys) curve.keys.push_back({time, value(stance)});
    };
    const auto turn = [&](std::string joint, const auto& angles) {
        track(std::move(joint), AnimationClip::Channel::Rotation, angles);
    };

    // This is an offset from the hips' resting place, so a drop of 0 leaves them at standing
    // height.
    track("Hips", AnimationClip::Channel::Position, [](const Stance& s) { return -kUp * s.drop; });
    turn("Chest", [](const Stance& s) { return Vec3(s.bow, s.twist, 0); });
    turn("Head", [](const Stance& s) { return Vec3(s.nod, s.glance, 0); });
    // Limbs hang down, so a negative turn about x swings them forward. `outward` gives the spread
    // opposite signs, so that a positive one moves either arm away from the body.
    for (const auto& [prefix, side, outward] :
         {std::tuple(std::string("Left"), &Stance::left, -1.f), {"Right", &Stance::right, 1.f}}) {
        turn(prefix + "Arm",
             [&](const Stance& s) { return Vec3(-(s.*side).arm, 0, outward * (s.*side).spread); });
        turn(prefix + "Forearm", [&](const Stance& s) { return Vec3(-(s.*side).elbow, 0, 0); });
        turn(prefix + "Thigh", [&](const Stance& s) { return Vec3(-(s.*side).thigh, 0, 0); });
        turn(prefix + "Shin", [&](const Stance& s) { return Vec3((s.*side).knee, 0, 0); });
    }
    return clip;
}

// Evenly through the stances and back to the first.
AnimationClip Cycle(std::string name, float length, const std::vector<Stance>& stances) {
    Keys keys;
    // One key more than there are stances, and the remainder makes the last one the first stance
    // again, so the loop closes without a jump. "Idle", with two stances in 3 s, has keys at 0,
    // 1.5 and 3.
    for (std::size_t i = 0; i <= stances.size(); ++i)
        keys.emplace_back(length * float(i) / float(stances.size()), stances[i % stances.size()]);
    AnimationClip clip = Through(std::move(name), keys);
    clip.loops = true;
    return clip;
}

AnimationClip Gait(std::string name, const Stance& stride, const Stance& passing) {
    // Also serves as the length in seconds, which is what makes the pace one metre a second. The
    // keys fall at 0, 0.425, 0.85, 1.275 and 1.7, the second half mirroring the first.
    constexpr float kTwoSteps = 1.7f; // m
    return Cycle(std::move(name), kTwoSteps, {stride, passing, stride.Mirrored(), passing.Mirrored()});
}

AnimationClip Hammering() {
    const Stance raised{.bow = 4, .twist = 12, .nod = 14, .left = {35, 45}, .right = {105, 70, 12}};
    const Stance struck{.drop = 0.02f,
                        .bow = 16,
                        .twist = -8,
                        .nod = 16,
                        .left = {42, 40, 5, 8, 16},
                        .right = {50, 25, 4, 8, 16}};
    // The blow falls in 0.14 s, rests for 0.1 s and takes 0.46 s to lift again. The sound's cue
    // has to move along with the first `struck` key.
    AnimationClip clip = Through("Work", {{0, raised}, {0.14f, struck}, {0.24f, struck}, {0.7f, raised}});
    clip.loops = true;
    clip.cues = {{0.14f, "HitMetalSound"}};
    return clip;
}

struct ClipSet {
    ClipSet() {
        const Side holding{28, 58, 4}, seated{22, 48, 2, 88, 22};
        const Stance rest, breath{.drop = 0.004f, .bow = 2, .left = {3, 13}, .right = {3, 13}};
        // Arms swing against the legs: the left arm is back while the left thigh is forward.
        const Stance stride{
            .drop = 0.06f, .bow = 4, .twist = -6, .left = {-26, 14, 5, 30, 6}, .right = {28, 32, 5, -22, 16}};
        const Stance passing{.bow = 4, .left = {0, 18, 5, -2, 4}, .right = {0, 18, 5, 20, 55}};
        const Stance crouch{
            .drop = 0.26f, .bow = 38, .nod = 8, .left = {68, 14, 6, 48, 92}, .right = {68, 14, 6, 48, 92}};
        const Stance slump{
            .drop = 0.03f, .bow = 20, .nod = 32, .left = {20, 4, 3, 14, 28}, .right = {20, 4, 3, 14, 28}};
        Stance sigh = slump;
        sigh.bow = 24;

        // "PickUp" ends in the stance that "Hold" starts with, and "PutDown" in that of "Idle", so
        // one can follow the other smoothly. "Sit" is a single pose whose hips are 3 cm above the
        // figure's origin, so a seated figure is placed by its seat and not by its feet.
        for (AnimationClip& clip : std::vector{
                 Cycle("Idle", 3, {rest, breath}),
                 Cycle("LookAround", 8,
                       {rest, {.twist = 10, .glance = 40}, breath, {.twist = -10, .nod = 6, .glance = -40}}),
                 Cycle("Wave", 0.9f, {{.right = {0, 12, 160}}, {.nod = -3, .right = {0, 20, 128}}}),
                 Gait("Walk", stride, passing),
                 Cycle("Hold", 3, {rest.WithArms(holding), breath.WithArms(holding)}),
                 Gait("Carry", stride.WithArms(holding), passing.WithArms(holding)), Hammering(),
                 Through("PickUp", {{0, rest}, {0.5f, crouch}, {1.1f, rest.WithArms(holding)}}),
                 Through("PutDown", {{0, rest.WithArms(holding)}, {0.5f, crouch}, {1.1f, rest}}),
                 Through(
                     "Sit",
                     {{0.1f,
                       {.drop = kHipHeight - 0.03f, .bow = -11, .nod = 9, .left = seated, .right = seated}}}),
                 Cycle("Sleep", 4, {slump, sigh})})
            clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
    }

    std::vector<AnimationClipPtr> clips;
};

} // namespace

const std::vector<AnimationClipPtr>& FigureClips() { return Global<ClipSet>().clips; }
