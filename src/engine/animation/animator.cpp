/*
 * Once a frame, steps the running animators: a transition may switch the clip, time moves on, the
 * joints are posed, and then the cues passed on the way are raised. Joints are gathered once, in
 * OnInit, along with the rest pose that clip offsets are added to. What a joint shows is kept as
 * offsets too, so Play can blend on from there, even out of a half-finished blend.
 */
#include "engine/animation/animator.h"

#include "engine/scene/frame_loop.h"

struct AnimationSystem {
    AnimationSystem() { Global<FrameLoop>().At(Phase::Animation) += {this, &AnimationSystem::Step}; }

    // A cue may switch animators on and off.
    void Step() {
        // A copy is walked, because a cue handler that switches animators would otherwise change
        // the list under the loop.
        due.assign(Animator::AllRunning().begin(), Animator::AllRunning().end());
        for (const Ref<Animator>& animator : due) {
            if (animator && animator->Running()) Guarded("an animator", [&] { animator->Step(); });
        }
    }

    std::vector<Ref<Animator>> due;
};

void Animator::OnInit() {
    Global<AnimationSystem>();
    for (const AnimationClipPtr& clip : clips) {
        for (const AnimationClip::Track& track : clip->tracks) {
            auto joint = std::ranges::find(joints_, track.object, &Joint::name);
            if (joint == joints_.end()) {
                const Ref<Object> moved = track.object.empty() ? object : object->Require(track.object);
                joint = joints_.insert(joint, {track.object, moved, moved->LocalPose(), moved->LocalScale()});
            }
            // Marked over all clips together: if only one clip turns an arm, the rotation is still
            // written during the others, so the arm goes back to rest.
            joint->driven[static_cast<std::size_t>(track.channel)] = true;
        }
    }
}

void Animator::OnEnable() {
    Enrolled::OnEnable();
    if (!firstClip.empty()) Play(firstClip);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : found->get();
}

bool Animator::Play(std::string_view name, float blend) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) return false;
    // Time restarts at 0, and nothing is posed until the next Step. With a blend of 0 that step
    // shows the new clip in full.
    current_ = {.clip = clip, .blendLength = blend};
    for (Joint& joint : joints_) joint.blendFrom = joint.shown;
    return true;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters_.find(name); found != parameters_.end()) found->second = value;
    else parameters_.emplace(name, value);
}

float Animator::GetFloat(std::string_view name, float fallback) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? fallback : found->second;
}

bool Animator::HasParameter(std::string_view name) const {
    const auto reads = [name](const Transition& way) {
        return way.trigger == name || way.whileSet == name || way.whileClear == name;
    };
    return std::ranges::any_of(transitions, reads) ||
           std::ranges::any_of(speedOfClip, [name](const auto& pace) { return pace.second == name; });
}

bool Animator::Holds(const Transition& way) const {
    // A way from anywhere would restart its own clip in every frame, unless a trigger limits it.
    if (way.from.empty() ? way.to == Current() && way.trigger.empty() : way.from != Current()) return false;
    // Conditions left empty count as met. Time is not wrapped for a looping clip, so with length 2
    // atEnd holds from time 2 on, not just at the end of each run.
    return (way.trigger.empty() || GetBool(way.trigger)) && (way.whileSet.empty() || GetBool(way.whileSet)) &&
           (way.whileClear.empty() || !GetBool(way.whileClear)) &&
           (!way.atEnd || !current_.clip || current_.time >= current_.clip->length);
}

void Animator::FollowTransitions() {
    // The first way that holds wins, so the order of the list is the priority.
    const auto way =
        std::ranges::find_if(transitions, [this](const Transition& each) { return Holds(each); });
    if (way == transitions.end()) return;
    if (!way->trigger.empty()) ResetTrigger(way->trigger);
    Play(way->to, way->blend);
}

void Animator::Step() {
    FollowTransitions();
    // A one-shot that is over and fully blended in is no longer written, which leaves its joints
    // to other code until the next Play.
    if (!current_.clip || current_.settled) return;

    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    const auto pace = speedOfClip.find(current_.clip->name);
    const float before = current_.time;
    // A pace below 0 counts as 0, so time never runs back. The blend ignores the pace: with delta
    // 0.1 and pace 2, time gains 0.2 and blended 0.1.
    current_.time += delta * (pace == speedOfClip.end() ? 1 : std::max(GetFloat(pace->second, 1), 0.f));
    current_.blended += delta;

    const float weight = current_.blended >= current_.blendLength
                             ? 1
                             : SmoothStep(0, 1, current_.blended / current_.blendLength);
    for (Joint& joint : joints_) Show(joint, weight);
    current_.settled = !Playing() && weight == 1;
    // Comes last, because a cue handler may call Play and replace current_.
    RaiseCues(before, current_.time);
}

void Animator::RaiseCues(float from, float to) {
    const AnimationClip& clip = *current_.clip;
    for (const AnimationClip::Cue& cue : clip.cues) {
        // Moves a looping cue to its first turn at or after `from`. With length 2, a cue at 0.5
        // and a step from 2.4 to 2.6, ceil(1.9 / 2) is 1, so next is 2.5 and the cue is raised.
        const float next =
            cue.time + (clip.loops ? std::ceil((from - cue.time) / clip.length) * clip.length : 0);
        // A step includes its start but not its end, so a cue on the border waits for the next
        // step. A one-shot that has just ended may get no next step, hence the equal case.
        if (next >= from && (next < to || (next == to && !Playing()))) cueReached(cue.name);
    }
}

void Animator::Show(Joint& joint, float weight) const {
    using Channel = AnimationClip::Channel;
    if (!joint.object) return;
    const AnimationClip& clip = *current_.clip;
    const float time = clip.loops ? Repeat(current_.time, clip.length) : current_.time;

    Offsets wanted;
    for (const AnimationClip::Track& track : clip.tracks) {
        if (track.object != joint.name) continue;
        const Vec3 value = track.curve.At(time);
        // The curve blends angles, not quaternions, so keys a full turn apart do turn all the way
        // round.
        if (track.channel == Channel::Rotation) wanted.rotation = Euler(value);
        else (track.channel == Channel::Position ? wanted.position : wanted.scale) = value;
    }
    const Offsets& from = joint.blendFrom;
    joint.shown = {Lerp(from.position, wanted.position, weight),
                   Slerp(from.rotation, wanted.rotation, weight), Lerp(from.scale, wanted.scale, weight)};

    const auto driven = [&](Channel channel) { return joint.driven[static_cast<std::size_t>(channel)]; };
    if (driven(Channel::Position)) joint.object->SetLocalPosition(joint.rest.position + joint.shown.position);
    if (driven(Channel::Rotation)) joint.object->SetLocalRotation(joint.rest.rotation * joint.shown.rotation);
    if (driven(Channel::Scale)) joint.object->SetLocalScale(joint.restScale * joint.shown.scale);
}
