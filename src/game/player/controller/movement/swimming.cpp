/*
 * Keeps track of the water volumes that the player touches, and derives swimming, diving, breath,
 * sounds and vertical speed from them. Entering and leaving maintain a list of volumes and pick
 * the current one. CheckWater() compares the top of that volume with the body's centre and with
 * the eyes, and the flags it sets steer the rest. It dereferences the current volume, so it must
 * run only while there is one.
 */
#include "game/player/controller/game_utils.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "game/player/controller/sound/audio_manager.h"

namespace Trekline {
namespace {

constexpr float kSplashFall = 1; // metres
constexpr float kSettleTime = 0.2f, kPlungeTime = 0.3f, kJustLanded = 0.3f, kShortestDive = 0.2f,
                kQuietAtLaunch = 1;
constexpr float kSoundFadeTime = 0.25f;
constexpr float kDrowningShare = 1 / 1.5f;
constexpr float kDiveSpeed = 3, kSinkSpeed = 0.1f, kDiveAcceleration = 4;
constexpr float kWaterDrag = 5, kRestSpeed = 0.1f;

void PlayOneAt(const std::vector<AudioClipPtr>& clips, Vec3 position) {
    AudioManager::CreateSFX(GameUtils::Random(clips), position);
}

// Play() is called only if resuming was not enough, so repeated calls do not restart the sound.
void KeepPlaying(AudioSource& source) {
    source.Resume();
    if (!source.Playing()) source.Play();
}

} // namespace

void PlayerMovement::EnterWater(Collider& water) {
    if (std::ranges::find(allWaterColliders_, Ref(water)) == allWaterColliders_.end())
        allWaterColliders_.push_back(water);
    // Must come before inWater is set and the fall is forgotten, as it reads both. Passing into a
    // second, overlapping volume makes no splash.
    if (falling && fallingDistance > kSplashFall && !inWater)
        PlayOneAt(fallInWaterSounds, object->Position());
    enterWaterTime_ = Time::Now();
    currentWaterCollider_ = water;
    inWater = true;
    OnWater(true);
    ForgetFall();
}

void PlayerMovement::LeaveWater(Collider& water) {
    std::erase(allWaterColliders_, Ref(water));
    // Leaving a volume that is not the current one changes nothing else. Leaving the current one
    // hands over to another that is still touched, and the water state ends when none is left.
    if (currentWaterCollider_ != Ref(water)) return;
    if (!allWaterColliders_.empty()) {
        currentWaterCollider_ = allWaterColliders_.front();
        return;
    }
    swimTimeState_ = inWater = false;
    OnWater(false);
    SetSwimming(false);
    SetBelowWater(false);
    canWaterJump = true;
    holdingBreath = false;
    if (underwaterAudioSource) underwaterAudioSource->Pause();
}

void PlayerMovement::CheckWater() {
    // With the surface at 10, a centre at 9.5 and eyes at 10.4 mean swimming but not below water.
    const float surface = currentWaterCollider_->WorldBounds().max.y;
    const bool eyesUnder = camPos.y <= surface;
    SetSwimming(object->Position().y <= surface);
    if (swimming) {
        if (!std::exchange(swimTimeState_, true)) swimStartTime = Time::Now();
        SetBelowWater(eyesUnder);
    }
    if (!eyesUnder) ComeUp();
    else if (!holdingBreath) DiveIn();
    // SetSwimming() turns gravity off but not on again, so a player who now stands in shallow
    // water gets it back here.
    if (!swimming && !climbing() && grounded) rigidbody->SetUseGravity(true);
}

void PlayerMovement::DiveIn() {
    diveStartTime = Time::Now();
    holdingBreath = true;
    if (Time::Now() < enterWaterTime_ + kPlungeTime)
        GameUtils::TryPlay(player->effectsAudioSource, fallInDeepWaterSound);
    if (underwaterAudioSource) KeepPlaying(*underwaterAudioSource);
    // Water entered in the first second of the clock gives no diving sound, as when the player
    // starts in it.
    if (enterWaterTime_ > kQuietAtLaunch) PlayOneAt(divingInSounds, camPos);
}

void PlayerMovement::ComeUp() {
    // Dives of 0.2 s or less end silently, so eyes bobbing at the surface do not repeat the sound.
    if (holdingBreath && Time::Now() > diveStartTime + kShortestDive) PlayOneAt(divingOutSounds, camPos);
    if (underwaterAudioSource) underwaterAudioSource->Pause();
    holdingBreath = false;
}

void PlayerMovement::SetSwimming(bool value) {
    swimming = value;
    if (!swimming) return SwitchSwimSound(false);
    rigidbody->SetUseGravity(false);
    sprintActive = sprint = false;
}

void PlayerMovement::SetBelowWater(bool value) {
    belowWater = value;
    if (swimmingAudioSource) swimmingAudioSource->clip = value ? swimUnderSurfaceSound : swimOnSurfaceSound;
}

void PlayerMovement::SwitchSwimSound(bool on) {
    if (!swimmingAudioSource) return;
    if (on) KeepPlaying(*swimmingAudioSource);
    // A fade starts only on a change. The old one is stopped first, or its closing pause could
    // silence a sound that has just been switched on.
    if (std::exchange(swimSoundOn_, on) == on) return;
    swimSoundFade_.Stop();
    const Action atEnd = on ? Action() : Action(swimmingAudioSource, &AudioSource::Pause);
    swimSoundFade_ = GameUtils::SmoothVolume(this, swimmingAudioSource, on ? 1 : 0, kSoundFadeTime, atEnd);
}

// Sets in after two thirds of the breath, 10 s out of 15, and then holds until the breath is let
// go.
void PlayerMovement::UpdateBreath() {
    drowning =
        holdingBreath && (drowning || Time::Now() - diveStartTime > holdBreathDuration * kDrowningShare);
}

void PlayerMovement::DampUnderWater() {
    // Easing alone would never reach zero, so small speeds are cut to it. With a step of 0.02 s, a
    // tenth goes each time: 2 becomes 1.8.
    yVelocity = std::abs(yVelocity) > kRestSpeed ? Lerp(yVelocity, 0, Time::kPhysicsStep * kWaterDrag) : 0;
}

void PlayerMovement::SwimVertically() {
    if (Time::Now() >= enterWaterTime_ + kSettleTime) {
        SteerDepth();
        SwitchSwimSound(moving);
    } else if (Time::Now() >= landStartTime + kJustLanded ||
               Physics::CapsuleCast(playerMiddlePos, playerTopPos, crouchCapsuleCheckRadius * 0.9f,
                                    -object->Up(), crouchCapsuleCastHeight, Ground())) {
        return;
    }
    AddVelocity(kUp * swimmingVerticalSpeed_);
}

void PlayerMovement::SteerDepth() {
    const bool rising = inputManager->jumpInputAction.Held();
    const bool diving = !rising && inputManager->crouchInputAction.Held();
    const float wanted = rising ? kDiveSpeed : diving ? -kDiveSpeed : -kSinkSpeed;
    // At the surface the speed is zero unless the player dives, so holding jump does not lift them
    // out. Below it, going from rest to 3 m/s takes 0.75 s.
    swimmingVerticalSpeed_ = belowWater || diving ? MoveTowards(swimmingVerticalSpeed_, wanted,
                                                                Time::kPhysicsStep * kDiveAcceleration)
                                                  : 0;

    // The press that brings the swimmer up must not also throw them out of the water.
    if (rising && belowWater && holdingBreath) canWaterJump = false;
    if (!rising && !belowWater) canWaterJump = true;
}

} // namespace Trekline
