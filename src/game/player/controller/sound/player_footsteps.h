#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"

class AudioSource;

namespace Trekline {

class PlayerMovement;

// The sounds of one kind of ground. Landings use the steps' clips.
struct SurfaceDefinition {
    int surfaceIndex = 0; // for the reader: what counts is the place in the list
    std::vector<AudioClipPtr> footsteps;
};

// Plays a step for every stride and for a landing, to suit the ground under the player.
class PlayerFootsteps final : public Component {
public:
    std::vector<AudioClipPtr> waterFootsteps;
    std::vector<SurfaceDefinition> definedSurfaces;
    int defaultSurfaceIndex = 0;
    bool allowAnimEvent = false;
    int animationsInBlend = 1;
    float distanceBetweenStepsWalk = 1.8f, distanceBetweenStepsSlow = 1.8f; // metres; slow is crouched
    float distanceBetweenStepsSprint = 1.8f, distanceBetweenStepsDash = 1.8f;
    Ref<AudioSource> audioSource;
    Vec2 volume{0.25f, 0.5f}; // range
    float landVolumeMult = 2, silentVolumeMult = 0.5f, sprintVolumeMult = 1.2f, dashVolumeMult = 1.8f;

    // With each clip that is played, and its volume.
    Event<const AudioClip&, float> stepped;

    // A step from an animation's cue, with the weight of its clip in the blend.
    void Footstep(float clipWeight);

    void OnInit() override;
    void OnStart() override { StartRoutine(Begin()); }
    void OnFrame() override;

private:
    Routine Begin();
    void AdvanceStepCycle(float distance);
    float StrideLength() const;
    void OnWater(bool entered);
    void PlayStep();
    void Play(float volumeFactor);
    AudioClipPtr ChooseClip() const;

    Ref<PlayerMovement> movement_;
    RayHit currentGroundInfo_;
    bool inited_ = false, isGrounded_ = false, firstGrounded_ = false;
    float stepCycleProgress_ = 0, distanceBetweenSteps_ = 0;
};

} // namespace Trekline
