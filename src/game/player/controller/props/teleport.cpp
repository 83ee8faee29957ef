/*
 * Entering the trigger moves the object of an accepted collider to the target, or to the exit of
 * the teleport found there. The two teleports work as a pair: the sender marks the collider on the
 * receiver, which then ignores it until it has left the receiver's trigger.
 */
#include "game/player/controller/props/teleport.h"

#include "engine/physics/rigid_body.h"
#include "game/player/controller/player.h"
#include "game/player/controller/sound/audio_manager.h"

namespace Trekline::Extras {
namespace {

bool OnPlayerLayer(const Object& object) { return object.Layer() == Game::Layer::Player; }

void PlayAt(const AudioClipPtr& clip, const Object& place) {
    constexpr float kNear = 1, kFar = 10, kVolume = 0.5f;
    AudioManager::CreateSFX(clip, place.Position(), 1, kNear, kFar, kVolume);
}

} // namespace

void Teleport::OnInit() {
    if (!target) {
        Log::Warning("Target can't be null");
        object->SetActive(false);
    } else if (target == object) {
        Log::Error("Target can't be itself");
    }
}

bool Teleport::Accepts(const Collider& other) const {
    const Ref<RigidBody> body = other.Body();
    // Kinematic bodies are left alone, and so is the collider that has just been sent here.
    if (!body || body->Kinematic() || waitForColliderExit_.Get() == &other) return false;
    if (!OnPlayerLayer(*other.object)) return !playerOnly;
    // Being on the player's layer is not enough: the collider must sit on the Player's own object,
    // so one on another object of that layer is refused.
    return Player::instance() && Player::instance()->object == other.object;
}

void Teleport::OnTriggerEnter(Collider& other) {
    if (!Accepts(other)) return;
    const Ref<Teleport> twin = target->Get<Teleport>();
    // Marked before the move, so that the twin already knows the arrival when its own trigger
    // reports it and does not send it straight back.
    if (twin) twin->waitForColliderExit_ = other;
    if (OnPlayerLayer(*other.object)) PlayAt(twin ? twin->inClip : inClip, *target);
    Move(*other.object, twin && twin->exit ? *twin->exit : *target);
    PlayAt(outClip, *object);
}

void Teleport::Move(Object& traveller, const Object& destination) const {
    if (OnPlayerLayer(traveller)) {
        Player::instance()->Teleport(
            destination.Position(), rotateToTargetDir ? std::optional(destination.Rotation()) : std::nullopt);
    } else {
        traveller.SetPose(
            {destination.Position(), rotateToTargetDir ? destination.Rotation() : traveller.Rotation()});
    }
}

void Teleport::OnTriggerExit(Collider& other) {
    if (waitForColliderExit_.Get() == &other) waitForColliderExit_ = nullptr;
}

} // namespace Trekline::Extras
