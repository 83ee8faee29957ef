/*
 * Each frame copies the ground contact from the movement component and compares it with the last
 * frame's to tell a landing from walking. Walking adds up distance until a stride is full;
 * animation cues and entering water can also cause a step. All of these end in Play, which picks a
 * clip for the water or the surface and announces it through the stepped event. Nothing sounds
 * from frames until Begin has finished its wait.
 */
#include "game/player/controller/sound/player_footsteps.h"

#include "engine/audio/audio_source.h"
#include "game/player/controller/game_utils.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "game/player/controller/sound/surface_manager.h"

namespace Trekline {
namespace {

constexpr float kSilentAtStart = 1; // seconds
constexpr float kStrideRate = 5;

} // namespace

void PlayerFootsteps::OnInit() { movement_ = object->Get<Player>()->controller; }

Routine PlayerFootsteps::Begin() {
    co_await Until([] { return Player::instance(); });
    co_await Seconds(kSilentAtStart);
    // Subscribed only after the silent second, so entering water during it makes no step either.
    movement_->OnWater += {this, &PlayerFootsteps::OnWater};
    inited_ = true;
}

void PlayerFootsteps::OnFrame() {
    const PlayerMovement& body = *movement_;
    if (!inited_ || body.swimming) return;
    currentGroundInfo_ = body.groundHitInfo;
    // The exchange stores this frame's state and hands back the last one; a landing is the change
    // from false to true.
    const bool previouslyGrounded =
        std::exchange(isGrounded_, body.grounded && !body.jumping && !body.falling);
    if (!isGrounded_) return;

    if (!previouslyGrounded) {
        // The first contact only sets the flag, so being placed on the ground at the start is not
        // heard as a landing.
        if (std::exchange(firstGrounded_, true)) Play(landVolumeMult);
    } else if (body.moving || body.dashActive) {
        AdvanceStepCycle(glm::length(body.velocity) * Time::Delta());
    }
}

void PlayerFootsteps::AdvanceStepCycle(float distance) {
    stepCycleProgress_ += distance;
    // The threshold glides towards the stride in use. At 60 frames a second it closes a twelfth of
    // the gap each frame: from 0 towards 1.8 m, the first one gives 0.15 m.
    distanceBetweenSteps_ = Lerp(distanceBetweenSteps_, StrideLength(), kStrideRate * Time::Delta());
    if (stepCycleProgress_ <= distanceBetweenSteps_) return;
    stepCycleProgress_ = 0;
    PlayStep();
}

float PlayerFootsteps::StrideLength() const {
    // The order decides when several states hold at once: dash, then sprint, then crouch.
    if (movement_->dashActive) return distanceBetweenStepsDash;
    if (movement_->sprint) return distanceBetweenStepsSprint;
    return movement_->crouched ? distanceBetweenStepsSlow : distanceBetweenStepsWalk;
}

void PlayerFootsteps::Footstep(float clipWeight) {
    // With two animations in the blend a clip needs a weight of at least 0.5, which keeps faint
    // ones from adding steps of their own.
    if (allowAnimEvent && clipWeight >= 1.f / static_cast<float>(animationsInBlend) && isGrounded_)
        PlayStep();
}

void PlayerFootsteps::OnWater(bool entered) {
    if (!entered || !movement_->grounded || movement_->falling || movement_->jumping) return;
    stepCycleProgress_ = 0;
    PlayStep();
}

void PlayerFootsteps::PlayStep() {
    const PlayerMovement& body = *movement_;
    // The factors multiply: a dash while sprinting gives 1.2 * 1.8 = 2.16 with the defaults.
    Play((body.slowWalking ? silentVolumeMult : 1) * (body.sprint ? sprintVolumeMult : 1) *
         (body.dashActive ? dashVolumeMult : 1));
}

void PlayerFootsteps::Play(float volumeFactor) {
    const AudioClipPtr clip = ChooseClip();
    if (!clip) return;
    const float loudness = GameUtils::Random(volume) * volumeFactor;
    audioSource->PlayOnce(clip, loudness);
    stepped(*clip, loudness);
}

AudioClipPtr PlayerFootsteps::ChooseClip() const {
    // Water comes first, so its steps need no SurfaceManager.
    if (movement_->inWater) return GameUtils::Random(waterFootsteps);
    if (!SurfaceManager::instance()) return nullptr;

    const auto defined = [this](int index) { return index >= 0 && index < std::ssize(definedSurfaces); };
    int index =
        SurfaceManager::instance()->GetSurfaceIndex(currentGroundInfo_.collider, currentGroundInfo_.point);
    // An unregistered ground comes back as -1 and takes the default, which is itself checked
    // against the list; if that fails too, the step is silent.
    if (!defined(index)) index = defaultSurfaceIndex;
    return defined(index) ? GameUtils::Random(definedSurfaces[index].footsteps) : nullptr;
}

} // namespace Trekline
