#pragma once

#include <map>
#include <span>

#include "engine/animation/animation_clip.h"
#include "engine/scene/enrolled.h"
#include "engine/scene/object.h"

// Plays clips on its object, blending from one to the next: by name, or as its transitions say.
class Animator final : public Enrolled<Animator> {
public:
    // A way from one clip to another. It is taken when all that it names holds.
    struct Transition {
        std::string from; // empty for any clip
        std::string to;
        std::string trigger;
        std::string whileSet, whileClear; // booleans
        bool atEnd = false;
        float blend = 0.15f; // seconds
    };

    std::vector<AnimationClipPtr> clips;
    std::string firstClip; // played whenever the animator is enabled; may be empty
    std::vector<Transition> transitions;
    std::map<std::string, std::string> speedOfClip; // the float that a clip's pace is multiplied by
    bool unscaled = false;
    Event<const std::string&> cueReached;

    // From its start. False when there is no such clip.
    bool Play(std::string_view clip, float blend = 0);
    // The name of the current clip, which holds its last pose once it is over.
    std::string_view Current() const { return current_.clip ? current_.clip->name : std::string_view(); }
    bool Playing() const {
        return current_.clip && (current_.clip->loops || current_.time < current_.clip->length);
    }
    const AnimationClip* FindClip(std::string_view name) const;

    // A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    // Whether a transition or a clip's pace reads it.
    bool HasParameter(std::string_view name) const;

private:
    friend struct AnimationSystem;

    struct Offsets {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    struct Joint {
        std::string name;
        Ref<Object> object;
        Pose rest;
        Vec3 restScale;
        std::array<bool, 3> driven{}; // by channel; the others are left to other code
        Offsets shown, blendFrom;
    };

    struct Playback {
        const AnimationClip* clip = nullptr;
        float time = 0;
        float blendLength = 0, blended = 0;
        bool settled = false;
    };

    void OnInit() override;
    void OnEnable() override;
    void Step();
    void FollowTransitions();
    bool Holds(const Transition& transition) const;
    void RaiseCues(float from, float to);
    void Show(Joint& joint, float weight) const;

    std::vector<Joint> joints_;
    std::map<std::string, float, std::less<>> parameters_;
    Playback current_;
};
