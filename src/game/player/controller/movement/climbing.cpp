/*
 * Carries the player onto a ladder, along it and off again. A touched ladder leads to Climb, which
 * fixes the start and the target of a glide. Climbing then drives the states: Grabbing glides to
 * the path, Grabbed follows the vertical input, and Releasing glides to the end point. The two
 * glides advance from OnFrame, while Grabbed runs in OnPhysicsStep because it steers by velocity.
 * Unclimb takes back the gravity, look clamp and look lock that Climb set, so the two have to
 * change together.
 */
#include "engine/audio/audio_source.h"
#include "game/player/controller/camera/anim_names.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/game_utils.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/ladder.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"

namespace Trekline {
namespace {

// The inset has to stay larger than the release distance, or a grab level with an end would turn
// into a release in the first step on the ladder.
constexpr float kGrabInset = 0.4f, kReleaseWithin = 0.2f; // metres from the nearer end
constexpr Vec2 kGrabVolume{0.5f, 1};
constexpr float kLoopVolumeRate = 10;
constexpr float kLoopFadeTime = 0.5f;

} // namespace

// Runs while the player touches a ladder. climbInteract blocks it until OnFrame sees the interact
// action up, so one press either takes the ladder or leaves it, not both.
void PlayerMovement::TouchLadder(Collider& other) {
    if (climbInteract || !inputManager) return;
    if (climbingState == ClimbingState::Grabbed) {
        climbInteract = inputManager->interactInputAction.Held() || inputManager->jumpInputAction.Held();
        if (climbInteract) StopClimbing();
    } else if (!climbing() && climbOnInteract) {
        TryClimbing(other.object->Get<Extras::Ladder>());
    }
}

void PlayerMovement::TryClimbing(Ref<Extras::Ladder> ladder) {
    if (!ladder) return;
    // Flattened, so that only the heading counts and not how far above or below the centre point
    // the player stands.
    const Vec3 towards = Normalized(Flat(ladder->centerPoint->Position() - object->Position()));
    if (Angle(towards, object->Forward()) >= angleToClimb) return;
    if (climbOnInteract) {
        hoverClimbable = true;
        if (!inputManager->interactInputAction.Held()) return;
        climbInteract = true; // or a press that outlasts the glide would let go again
    }
    Climb(ladder);
}

void PlayerMovement::Climb(Ref<Extras::Ladder> ladder) {
    // A second call during a climb would overwrite the glide under way.
    if (climbing()) return;
    ladderTime_ = 0;
    activeLadder = ladder;
    climbingState = ClimbingState::Grabbing;

    SmoothLook& look = *player->smoothLook;
    const Ref<Object> end = ladder->GetClosestPointByPosition(playerBottomPos);
    // The inset points into the ladder from whichever end is nearer: feet level with the top point
    // start 0.4 m below it, feet level with the bottom point 0.4 m above it.
    const Vec3 inwards = ladder->object->Up() * (end == ladder->topPoint ? -kGrabInset : kGrabInset);
    const Vec3 feet = ladder->ClosestPointOnPath(playerBottomPos, ladderPathPosition) + inwards;
    ladderStart_ = {object->Position(), look.object->Rotation()};
    ladderTarget_ = {feet + object->Up() * (capsule->Height() * 0.5f), end->Rotation()};

    rigidbody->SetUseGravity(false);
    if (clampClimbingCameraRotate) look.maxXAngle = clampClimbingCameraAngle;
    // The look is switched off so that Glide alone turns it; FinishGrab switches it on again.
    if (rotateClibbingCamera) look.SetEnabled(false);
    jumping = sprintActive = false;
    yVelocity = 0;
    // Whatever was fallen before the grab no longer counts towards the next landing.
    ForgetFall();
    SetSwimming(false);
    TriggerCameraAnim(CameraAnimNames::Climb);
    // A fade left from the last climb ends by stopping the source, which would cut off this
    // climb's sounds.
    climbSoundFade_.Stop();
    if (climbingAudioSource && ladder->climbSound) {
        climbingAudioSource->volume = 1;
        climbingAudioSource->PlayOnce(ladder->climbSound, GameUtils::Random(kGrabVolume));
    }
    Stop();
}

void PlayerMovement::Climbing() {
    if (climbingState == ClimbingState::Grabbed) return MoveAlongLadder();
    ladderTime_ += Time::Delta();
    Glide();
    if (ladderTime_ < grabbingTime) return;

    rigidbody->SetKinematic(false);
    ladderTime_ = 0;
    if (climbingState == ClimbingState::Grabbing) FinishGrab();
    else Unclimb();
}

void PlayerMovement::Glide() {
    // A grabbing time of 0 gives full progress at once, without a division by zero, and Climbing
    // ends the glide in the same call.
    const float progress = grabbingTime > 0 ? ladderTime_ / grabbingTime : 1;
    if (climbingState == ClimbingState::Grabbing && rotateClibbingCamera) {
        player->smoothLook->object->SetRotation(
            Slerp(ladderStart_.rotation, ladderTarget_.rotation, progress));
    }
    object->SetPosition(Lerp(ladderStart_.position, ladderTarget_.position, progress));
    // The glide sets positions itself, so speed left in the body must not carry it off between
    // frames.
    rigidbody->SetVelocity({});
}

void PlayerMovement::FinishGrab() {
    if (rotateClibbingCamera) {
        player->Rotate(ladderTarget_.rotation);
        player->smoothLook->SetEnabled(true);
    }
    climbingState = ClimbingState::Grabbed;
    if (!HasClimbingLoop()) return;
    climbingAudioSource->clip = activeLadder->climbingSound;
    climbingAudioSource->loop = true;
    climbingAudioSource->volume = 0;
    climbingAudioSource->Play();
    // The loop waits silent and paused, so FollowClimbWithSound only has to resume it and raise
    // the volume.
    climbingAudioSource->Pause();
}

void PlayerMovement::MoveAlongLadder() {
    const Extras::Ladder& ladder = *activeLadder;
    const Vec3 end = ladder.GetClosestPointByPosition(playerBottomPos)->Position();
    const Vec3 feetOnPath = ladder.ClosestPointOnPath(playerBottomPos, ladderPathPosition);
    // Measured along the path, to whichever end is nearer now. At 0.3 m the input still moves the
    // player; at 0.2 m the release begins, whichever way the input points.
    if (glm::distance(feetOnPath, ladder.ClosestPointOnPath(end, ladderPathTargetPosition)) >
        kReleaseWithin) {
        rigidbody->SetVelocity(ladder.object->Up() * (inputY * climbingSpeed * Time::kPhysicsStep));
        FollowClimbWithSound();
        return;
    }
    ladderTime_ = 0;
    climbingState = ClimbingState::Releasing;
    ladderStart_.position = object->Position();
    ladderTarget_.position = end + object->Up() * (capsule->Height() * 0.5f);
}

void PlayerMovement::FollowClimbWithSound() {
    if (!HasClimbingLoop()) return;
    AudioSource& source = *climbingAudioSource;
    // Covers a share of the remaining difference: a delta of 0.02 s closes a fifth of it.
    source.volume = Lerp(source.volume, GameUtils::IsZero(inputY) ? 0 : 1, Time::Delta() * kLoopVolumeRate);
    if (GameUtils::IsZero(source.volume)) source.Pause();
    else source.Resume();
}

void PlayerMovement::StopClimbing() {
    // Only a settled grab can be let go; a glide runs to its end.
    if (climbingState == ClimbingState::Grabbed) Unclimb();
}

void PlayerMovement::Unclimb() {
    climbingState = ClimbingState::None;
    rigidbody->SetUseGravity(true);
    SmoothLook& look = *player->smoothLook;
    if (clampClimbingCameraRotate) look.maxXAngle = look.maxXAngleDef;
    if (rotateClibbingCamera) look.SetEnabled(true);
    // activeLadder is still set after the climb, and this check relies on it to find the loop.
    if (HasClimbingLoop()) {
        climbSoundFade_ = GameUtils::SmoothVolume(this, climbingAudioSource, 0, kLoopFadeTime,
                                                  {climbingAudioSource, &AudioSource::Stop});
    }
}

bool PlayerMovement::HasClimbingLoop() const {
    return climbingAudioSource && activeLadder && activeLadder->climbingSound;
}

} // namespace Trekline
