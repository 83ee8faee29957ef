/*
 * Puts the player together in code: one object with its view, body, sounds and footsteps, built in
 * a single pass by BuildPlayer. The tuning figures are read from JSON once per build and passed
 * down, while sizes that have to agree with each other stay here as constants. The helper steps
 * share the Player component and fill its fields as they go, so their order counts: the parent of
 * the sounds comes first, and the movement component has to exist before the sounds that are hung
 * on it. A separate start-up step registers the template of the game's own object and switches off
 * some layer collisions.
 */
#include "content/player/player_rig.h"

#include "content/player/camera_clips.h"
#include "content/player/walking_controls.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "game/player/controller/camera/camera_bob_anims.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/input_manager.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/sound/player_footsteps.h"
#include "game/player/controller/sound/surface_manager.h"

using namespace Trekline;

namespace {

constexpr float kRadius = 0.3f, kHeight = 1.8f, kEyesOverCentre = 0.75f, kMass = 70;

// assets/player/walking.json
struct Figures {
    float walkSpeed, sprintSpeed, swimSpeed, climbSpeed, jumpSpeed; // m/s
    float airControl;
    float fieldOfView, sprintFieldOfView;
    float gamepadLookSpeed; // degrees a second
    float fallCaughtBelow, fallLostBelow;
};

// The values are matched to the fields by position, not by name. A field that is added or moved in
// Figures has to be added or moved in this list too, or speeds and angles change places without a
// compile error, since all are floats.
void FromJson(const Json& json, Figures& figures) {
    const auto read = [&](std::string_view name) { return json.Require<float>(name); };
    figures = {read("walkSpeed"),       read("sprintSpeed"),       read("swimSpeed"),
               read("climbSpeed"),      read("jumpSpeed"),         read("airControl"),
               read("fieldOfView"),     read("sprintFieldOfView"), read("gamepadLookSpeed"),
               read("fallCaughtBelow"), read("fallLostBelow")};
}

struct Ground {
    Sound step;
    std::initializer_list<const char*> materials;
};

// The first is also for whatever is not listed.
const Ground kGrounds[] = {
    {Sound::StepConcrete, {"Concrete", "Paving"}},
    {Sound::StepAsphalt, {"Asphalt", "Gravel"}},
    {Sound::StepGrass, {"Grass"}},
    {Sound::StepMetal, {"Metal"}},
    {Sound::StepWood, {"Wood"}},
};

// With a clip the source loops; without one it is left empty for sounds that are started one at a
// time. It needs player.audioSources, which BuildPlayer sets before any helper runs.
Ref<AudioSource> AddSource(const Player& player, std::string name, AudioClipPtr loop = nullptr) {
    const auto source = player.audioSources->AddChild(std::move(name))->Add<AudioSource>();
    // Tested before the move on the next line, after which `loop` can no longer be relied on to
    // hold the clip.
    source->loop = loop != nullptr;
    source->clip = std::move(loop);
    return source;
}

void AddView(Player& player, const Figures& figures) {
    const Ref<Object> look = player.object->AddChild("Look", kUp * kEyesOverCentre);
    player.smoothLook = look->Add<SmoothLook>();
    player.smoothLook->mobile = true;
    player.smoothLook->sensitivityGamepad = figures.gamepadLookSpeed;

    const Ref<Object> eyes = look->AddChild("PlayerCamera");
    eyes->tag = Camera::kMainTag;
    eyes->Add<AudioListener>();
    player.playerCamera = eyes->Add<Camera>();
    player.playerCamera->fieldOfView = figures.fieldOfView;
    // This has to come before the Animator is fetched from the same object, because AddCameraNods
    // is what puts it there.
    player.cameraControl = AddCameraNods(*eyes);
    player.cameraAnimator = eyes->Get<Animator>();
    player.weaponRoot = eyes->AddChild("Hands");

    // A branch beside Look, at the same height. The bob plays on this object and the nods on the
    // camera, so the two sets of clips never write to the same transform.
    player.cameraRoot = player.object->AddChild("CameraRoot", kUp * kEyesOverCentre);
    player.cameraRootAnimations = AddCameraBob(*player.cameraRoot);
    CameraBobAnims& bob = *(player.cameraBobAnims = player.object->Add<CameraBobAnims>());
    // Both start at the same angle, so the view has no change of field of view to make when the
    // game begins.
    bob.defaultFov = bob.nextFov = figures.fieldOfView;
    bob.sprintFov = figures.sprintFieldOfView;
    bob.crouchBobSpeed = 0.65f;
    bob.walkStrafeRoll = 0.5f;
}

void AddMovement(Player& player, const Figures& figures) {
    using enum PhysicsMaterial::Combine;
    player.object->Add<RigidBody>(kMass)->continuous = true;
    PlayerMovement& body = *(player.controller = player.object->Add<PlayerMovement>());
    // Built from the same constants that give the standing height and the eye height below. Change
    // them together, or standing up would not bring back the capsule made here.
    body.capsule = player.object->Add<CapsuleCollider>(kRadius, kHeight);
    body.groundMask = Game::LayerMask::Default | Game::LayerMask::PlayerCollide;
    // Zero with Minimum asks for the lower friction of the two surfaces, so a moving body does not
    // stick to walls. The material for standing still asks for the higher one, so the player does
    // not slide down a slope.
    body.groundedPhysMaterial = body.flyPhysMaterial = {.friction = 0, .frictionCombine = Minimum};
    body.stayPhysMaterial = {.friction = 1, .frictionCombine = Maximum};

    body.standingCapsuleHeight = kHeight;
    body.standingCamHeight = body.midPos = kEyesOverCentre;
    body.swimmingCamHeight = 0.5f;
    body.maxStepHeight = 0.45f;
    body.leanDistance = 0.55f;
    body.walkSpeed = figures.walkSpeed;
    body.sprintSpeed = figures.sprintSpeed;
    body.swimSpeed = figures.swimSpeed;
    // The figure is in metres a second, but this field takes it divided by the physics step. With
    // a step of 0.02 s, for example, 2 m/s would be stored as 100.
    body.climbingSpeed = figures.climbSpeed / Time::kPhysicsStep;
    body.jumpSpeed = figures.jumpSpeed;
    body.airSpeedMultiplier = figures.airControl;
}

// Needs player.controller, so it runs after AddMovement.
void AddMovementSounds(Player& player) {
    PlayerMovement& body = *player.controller;
    player.effectsAudioSource = AddSource(player, "Effects");
    body.climbingAudioSource = AddSource(player, "Climbing");
    body.underwaterAudioSource = AddSource(player, "Underwater", Sounds::Clip(Sound::UnderwaterLoop));
    body.swimOnSurfaceSound = body.swimUnderSurfaceSound = Sounds::Clip(Sound::SwimLoop);
    // Takes the clip from the field set on the line above, so the two lines cannot be swapped. The
    // loop starts at volume zero and is silent until something raises it.
    body.swimmingAudioSource = AddSource(player, "Swimming", body.swimOnSurfaceSound);
    body.swimmingAudioSource->volume = 0;
    body.fallInWaterSounds = Sounds::Takes(Sound::Splash);
    body.fallInDeepWaterSound = Sounds::Clip(Sound::DeepSplash);
    body.divingInSounds = Sounds::Takes(Sound::DiveIn);
    body.divingOutSounds = Sounds::Takes(Sound::DiveOut);
    body.dashSounds = Sounds::Takes(Sound::Dash);
    // The handler keeps its own reference to the source, and looks the clip up at each jump
    // instead of once here.
    body.OnJump +=
        {&player, [effects = player.effectsAudioSource] { effects->PlayOnce(Sounds::Clip(Sound::Jump)); }};
}

void AddFootsteps(Player& player) {
    PlayerFootsteps& steps = *(player.footsteps = player.object->Add<PlayerFootsteps>());
    steps.audioSource = AddSource(player, "Footsteps");
    steps.waterFootsteps = Sounds::Takes(Sound::StepWater);
    steps.volume = {0.45f, 0.6f};
    steps.distanceBetweenStepsSlow = 1.4f;
    steps.distanceBetweenStepsSprint = 2.3f;

    const auto surfaces = player.object->AddChild("Surfaces")->Add<SurfaceManager>();
    for (const Ground& ground : kGrounds) {
        // The size before the push is the index the new surface will have, and the same number
        // ties the textures to it: Concrete and Paving give 0, Asphalt and Gravel 1, and so on to
        // Wood with 4. Reordering kGrounds renumbers both lists together, but also changes which
        // surface comes first.
        const int index = static_cast<int>(steps.definedSurfaces.size());
        steps.definedSurfaces.push_back({index, Sounds::Takes(ground.step)});
        surfaces->registeredTextures.push_back({index, {ground.materials.begin(), ground.materials.end()}});
    }
}

} // namespace

void StartPlayerController() {
    // Registered before GameInit::Init, which creates the object from the template of this name.
    Template::Register(std::string(GameInit::kTemplate), [](Object& root) {
        root.Add<Game>();
        root.Add<InputManager>()->inputActions = "input/player_actions.json";
    });
    for (const int layer : {Game::Layer::PlayerIgnore, Game::Layer::PlayerItems})
        Physics::SetLayersCollide(Game::Layer::Player, layer, false);
    GameInit::Init();
}

Ref<Player> BuildPlayer(const Pose& feet, const Template::Builder& extend) {
    const auto build = [&](Object& root) {
        const auto figures = Assets::Load<Figures>("player/walking.json");
        root.tag = "Player";
        root.SetLayer(Game::Layer::Player);
        // Lifts the root by half the height, since the caller gives the point under the feet and
        // the capsule is centred on the root.
        root.SetPose({feet.position + kUp * (kHeight / 2), feet.rotation});
        root.Add<PlayerActivator>();

        Player& player = *root.Add<Player>();
        player.canvasTemplate = Template::Make("PlayerCanvas", &BuildPlayerCanvas);
        player.audioSources = root.AddChild("Sounds");
        player.returnToGroundAltitude = figures.fallCaughtBelow;
        player.deadlyHeight = figures.fallLostBelow;
        AddView(player, figures);
        AddMovement(player, figures);
        AddMovementSounds(player);
        AddFootsteps(player);
        // Last, so that `extend` finds the camera, the hands, the movement and the sounds already
        // in place.
        if (extend) extend(root);
    };
    return BuildObject("Player", {}, build)->Get<Player>();
}
