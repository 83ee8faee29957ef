/*
 * Links the player's parts, guards the control lock, moves the body about the world and finds the
 * prop that the view points at. The lock and the init flag live in shared state, so the static
 * methods work without a player. Starting locks control and hands it over half a second later.
 * From then on, each frame with control catches a fall if needed, and then offers the aimed prop a
 * use or a hover.
 */
#include "game/player/controller/player.h"

#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/player/controller/camera/camera_bob_anims.h"
#include "game/player/controller/camera/camera_control.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/game_utils.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/props/interact_receiver.h"
#include "game/player/controller/sound/player_footsteps.h"

namespace Trekline {
namespace {

constexpr float kLockedAtStart = 0.5f, kUnsmoothedAfterTeleport = 1; // seconds
constexpr float kWalkableWithin = 3, kReturnClearance = 0.5f;        // metres

// canControl follows from controlBlockers in SetControl(). Until its first call, canControl is
// false although nothing blocks.
struct Shared {
    bool canControl = false;
    int controlBlockers = 0;
    bool inited = false;
    Event<> onPlayerInited;
};

bool IsInteractable(const Collider& collider) { return collider.object->tag == Game::Tags::Interactable; }

} // namespace

bool Player::inited() { return Global<Shared>().inited; }
Event<>& Player::OnPlayerInited() { return Global<Shared>().onPlayerInited; }
bool Player::canControl() { return Global<Shared>().canControl; }

void Player::SetControl(bool value, bool force) {
    auto& shared = Global<Shared>();
    if (force) shared.controlBlockers = value ? 0 : 1;
    else shared.controlBlockers = std::max(shared.controlBlockers + (value ? -1 : 1), 0);
    shared.canControl = shared.controlBlockers == 0;
    if (!shared.canControl && instance()) instance()->Halt();
}

void Player::Halt() {
    controller->Stop();
    rigidbody->Sleep();
    cameraBobAnims->PlayIdleAnim();
}

void Player::OnInit() {
    rigidbody = object->Get<RigidBody>();
    capsule = object->Get<CapsuleCollider>();
    inputManager = InputManager::instance();
}

void Player::OnStart() {
    // Set before SetControl(), which reaches this player through instance() to halt it.
    instance() = this;
    if (canvasTemplate) _spawnedCanvas = canvasTemplate->Instantiate();
    SetControl(false, true);
    // Listeners run while control is locked and inited() is still false.
    OnPlayerInited()();
    cameraControl->SetEnabled(true);
    controller->speedMult = 1;
    controller->allowCrouch = true;
    audioSources->SetParent(cameraRoot);
    Global<Shared>().inited = true;
    GameUtils::WaitAndCall(this, kLockedAtStart, {this, &Player::HandOverControl});
}

// The forced unlock also drops locks added during the wait. Teleporting to the same place forgets
// any fall so far and lines the view up with the body.
void Player::HandOverControl() {
    SetControl(true, true);
    Teleport(object->Position(), object->Rotation());
}

// The shared state outlives this component, so listeners and the instance are cleared by hand.
void Player::OnDestroy() {
    OnPlayerInited().Clear();
    instance() = nullptr;
    Global<Shared>().inited = false;
}

void Player::OnFrame() {
    // Cleared before the early return, so AimedReceiver() is empty while control is locked.
    aimed_ = nullptr;
    const float height = object->Position().y;
    // With heights of -100 and -20, a player at -30 is brought back, but one falling at -101 is
    // left to fall.
    if ((controller->falling && height < deadlyHeight) || !canControl()) return;
    if (height < returnToGroundAltitude) ReturnToLastGroundPosition();
    Interact();
}

float Player::leaning() const {
    return controller->leanDistance > 0 ? controller->leanAmt / controller->leanDistance : 0;
}

// Smoothing is off for a second so that the camera jumps along instead of gliding after the body.
// Forgetting the fall keeps the change of height from counting as one.
void Player::Teleport(Vec3 position, std::optional<Quat> rotation) {
    SetSmoothing(false);
    controller->ForgetFall();
    object->SetPosition(position);
    if (rotation) Rotate(*rotation);
    GameUtils::WaitAndCall(this, kUnsmoothedAfterTeleport, {this, [this] { SetSmoothing(true); }});
}

void Player::SetSmoothing(bool smooth) { cameraControl->smooth = smoothLook->smooth = smooth; }

void Player::Rotate(Quat rotation) {
    // Pitch and roll are dropped, so the body stays upright.
    const float yaw = ToEuler(rotation).y;
    object->SetRotation(Euler(0, yaw, 0));
    smoothLook->Rebase(yaw);
}

void Player::ReturnToLastGroundPosition() {
    const Vec3 last = controller->lastOnGroundPosition;
    // Without a walkable point within 3 m, the last ground position is used as it is. By default
    // the body is then raised by 0.89 + 0.5 = 1.39 m.
    const Vec3 ground = Navigation::NearestPoint(last, kWalkableWithin).value_or(last);
    Teleport(ground + kUp * (controller->standingCamHeight + kReturnClearance));
}

void Player::StatusCanvas(bool status) {
    if (_spawnedCanvas) _spawnedCanvas->SetActive(status);
}

// Leaves exactly one lock, whatever the count was, so a single SetControl(true) gives control
// back.
void Player::Kill() {
    controller->inputX = controller->inputY = 0;
    rigidbody->SetVelocity({});
    SetControl(false, true);
}

void Player::Interact() {
    const Ref<Object> target = FindInteractable();
    const auto receiver = target ? target->Get<Extras::InteractReceiver>() : nullptr;
    if (!receiver || !receiver->Enabled()) return;
    aimed_ = receiver;
    // A use happens when the key is let go. While it is down or idle, the prop is told of the
    // hover instead.
    if (inputManager->interactInputAction.Released()) receiver->InteractRequest();
    else receiver->HoverRequest();
}

// What the view ray hits, or else what it passes close by.
Ref<Object> Player::FindInteractable() {
    const Ray ray{playerCamera->object->Position(), playerCamera->object->Forward()};
    const auto direct = Physics::Raycast(ray, interactDistance, {interactLayerMask});
    if (direct && IsInteractable(*direct->collider)) return direct->collider->object;
    // The thicker cast also runs when the ray hit something that is not interactable, so small
    // props beside the aim can still be picked.
    const auto grazed = Physics::SphereCast(ray, interactCastRadius, interactDistance, {interactLayerMask});
    if (!grazed) return {};

    // Moves the grazed point back to the line of sight, so that props are compared by their
    // distance from the aim.
    const Vec3 centre = direct ? GameUtils::GetClosestPointOnLine(grazed->point, ray.origin, direct->point)
                               : GameUtils::GetClosestPointOnRay(grazed->point, ray.origin, ray.direction);
    Ref<Object> nearest;
    float least = std::numeric_limits<float>::max();
    Physics::OverlapSphere(centre, interactCastRadius, nearAim_, {interactLayerMask});
    for (const Ref<Collider>& near : nearAim_) {
        if (!IsInteractable(*near)) continue;
        // Measured to the collider's closest point, not its middle, so large props are not at a
        // disadvantage.
        const float distance = glm::distance(centre, near->ClosestPoint(centre));
        if (distance < least) nearest = near->object;
        least = std::min(least, distance);
    }
    return nearest;
}

// The activator does not disable itself, so it can switch the player back on later.
void PlayerActivator::SetActivate(bool value) {
    player_->weaponRoot->SetActive(value);
    player_->cameraRoot->SetActive(value);
    player_->controller->SetEnabled(value);
    player_->cameraBobAnims->SetEnabled(value);
    player_->footsteps->SetEnabled(value);
    player_->SetEnabled(value);
}

} // namespace Trekline
