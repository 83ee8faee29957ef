#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "game/player/controller/game.h"

class Animator;
class AudioSource;
class Camera;
class CapsuleCollider;
class Collider;
class RigidBody;

namespace Trekline {

class CameraBobAnims;
class CameraControl;
class CameraRootAnimations;
class InputManager;
class PlayerFootsteps;
class PlayerMovement;
class SmoothLook;
namespace Extras {
class InteractReceiver;
}

// The root of the walking player: links its parts, holds the control lock, moves it about the world, and
// tells props that they are looked at or used.
class Player final : public Component {
public:
    static Ref<Player>& instance() { return InstanceOf<Player>(); }
    static bool inited();
    static Event<>& OnPlayerInited();

    static bool canControl();
    // Takes a lock off (true) or adds one. With `force`, leaves none or exactly one.
    static void SetControl(bool value, bool force = false);

    std::uint32_t interactLayerMask = Game::LayerMask::Default;
    float interactDistance = 2.1f;
    float interactCastRadius = 0.05f;
    // A fall is caught below the second height, as long as it has not passed the first.
    float deadlyHeight = -100, returnToGroundAltitude = -100;

    Ref<Object> weaponRoot, cameraRoot, audioSources;
    Ref<Animator> cameraAnimator;
    Ref<Camera> playerCamera;
    Ref<PlayerMovement> controller;
    Ref<CameraBobAnims> cameraBobAnims;
    Ref<SmoothLook> smoothLook;
    Ref<CameraRootAnimations> cameraRootAnimations;
    Ref<CameraControl> cameraControl;
    Ref<PlayerFootsteps> footsteps;
    Ref<AudioSource> effectsAudioSource;
    TemplatePtr canvasTemplate;

    Ref<Object> _spawnedCanvas; // from the start step on
    Ref<RigidBody> rigidbody;
    Ref<CapsuleCollider> capsule;
    Ref<InputManager> inputManager;

    // From -1 (left) to 1.
    float leaning() const;
    // The prop that the interact action would use now, if any.
    Ref<Extras::InteractReceiver> AimedReceiver() const { return aimed_; }

    // The position is that of the body's centre. The body keeps its velocity.
    void Teleport(Vec3 position, std::optional<Quat> rotation = {});
    // Body and view take the rotation's yaw, and the view is level.
    void Rotate(Quat rotation);
    void ReturnToLastGroundPosition();
    void StatusCanvas(bool status);
    void Kill();

    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Halt();
    void HandOverControl();
    void SetSmoothing(bool smooth);
    void Interact();
    Ref<Object> FindInteractable();

    Ref<Extras::InteractReceiver> aimed_;
    std::vector<Ref<Collider>> nearAim_; // kept for its memory
};

// Switches the player's parts on and off together.
class PlayerActivator final : public Component {
public:
    void Activate() { SetActivate(true); }
    void Deactivate() { SetActivate(false); }
    void SetActivate(bool value);

    int ExecutionOrder() const override { return -100; }
    void OnInit() override { player_ = object->Get<Player>(); }

private:
    Ref<Player> player_;
};

} // namespace Trekline
