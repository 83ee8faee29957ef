/*
 * Finds the named objects of the quay in the town and gives them their colliders, components,
 * sounds and handlers. The town supplies the places and sizes, and the code here adds the
 * behaviour: zones that react to the player, a lift run by a switch, and a pair of teleports aimed
 * at each other. Every object is fetched with Require, so the names here and in the town have to
 * match.
 */
#include "content/player/quay_props.h"

#include "content/models/finishes.h"
#include "content/models/palette.h"
#include "content/models/shaper.h"
#include "content/sounds/sounds.h"
#include "content/world/town.h"
#include "game/player/controller/movement/ladder.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "game/player/controller/props/add_force_platform.h"
#include "game/player/controller/props/lift.h"
#include "game/player/controller/props/switcher.h"
#include "game/player/controller/props/teleport.h"
#include "game/player/controller/sound/audio_manager.h"

using namespace Trekline;
using namespace Trekline::Extras;

namespace {

constexpr float kLiftSpeed = 0.8f, kJumpPadSpeed = 13; // m/s

void AddZone(Object& object, Vec3 size = Vec3(1), Vec3 center = {}) {
    object.Add<BoxCollider>(size, center)->SetTrigger(true);
}

// The zone is a unit cube on the volume itself, so the volume's own scale sets how large the water
// is.
void AddWater(Object& volume) {
    volume.SetLayer(Game::Layer::Water);
    AddZone(volume);
}

// The ladder's origin is on the edge of the quay, and it faces the wall.
void AddLadder(const Object& rungs) {
    constexpr float kFromWall = 0.42f;
    const float length = rungs.LocalScale().y;
    // Made beside the rungs and not under them, because they are stretched to the ladder's length
    // and a child would take on that scale. Here one unit of the offsets below is one metre, as
    // long as the parent is not scaled.
    const Ref<Object> object = rungs.Parent()->AddChild("Ladder");
    // The point is the middle of the upper edge of the rungs' front face, in their unit cube.
    object->SetPose({rungs.PointToWorld({0, 0.5f, 0.5f}), rungs.Rotation()});
    object->tag = Game::Tags::Climbable;
    // The centre is chosen so that the zone runs from the foot of the ladder to 1 m over its top,
    // where someone on the quay can take it. For a length of 4 the box is 5 high and centred at
    // -1.5, so it spans -4 to 1.
    AddZone(*object, {1.2f, length + 1, 2}, {0, (1 - length) / 2, -0.2f});

    Ladder& ladder = *object->Add<Ladder>();
    ladder.pathOffset = {0, -length, -kFromWall};
    ladder.pathLength = length;
    ladder.bottomPoint = object->AddChild("LadderBottom", ladder.pathOffset);
    ladder.topPoint = object->AddChild("LadderTop", {0, 0.05f, 0.45f});
    ladder.centerPoint = object->AddChild("LadderMiddle", {0, -0.6f, 0});
    ladder.climbSound = Sounds::Clip(Sound::LadderGrab);
    ladder.climbingSound = Sounds::Clip(Sound::LadderLoop);
}

void AddSolid(Object& parent, std::string name, Vec3 foot, Vec3 size, Color color) {
    ModelDraft draft;
    Shaper(draft).With(Finishes::Get().metal).Block(foot, size, color, 0.005f);
    const Ref<Object> solid = parent.AddChild(std::move(name));
    solid->Add<MeshRenderer>(draft.Finish());
    // `foot` is the middle of the underside, while a collider is placed by its centre, hence the
    // half height.
    solid->Add<BoxCollider>(size, foot + kUp * (size.y / 2));
}

// A press takes it up and down once. Its column rises out of the ground, so nobody can get under it.
void AddLift(Object& platform, Object& button) {
    AddSolid(platform, "Tread", kUp * 0.1f, {2.1f, 0.012f, 2.1f}, Palette::kSteel);
    // Its top is level with the platform's origin and its foot one full travel lower. At the top
    // of the ride the foot has just come up to where the platform started, so no gap opens
    // beneath.
    AddSolid(platform, "Column", -kUp * kLiftTravel, {2.3f, kLiftTravel, 2.3f}, Palette::kSlate);
    platform.Add<RigidBody>()->SetKinematic(true);
    const auto lift = platform.Add<Lift>();
    lift->speed = kLiftSpeed;
    lift->moveOffset = kUp * kLiftTravel;

    const auto motor = platform.Add<AudioSource>();
    motor->clip = Sounds::Clip(Sound::LiftLoop);
    motor->loop = motor->positional = true;

    button.Add<InteractReceiver>();
    const auto control = button.Add<Switcher>();
    control->disableOnSwitch = true;
    control->EventOn +=
        {lift, [lift, motor, control] {
             AudioManager::CreateSFX(Sounds::Clip(Sound::Switch), control->object->Position());
             lift->Go();
             motor->Play();
             // The motor's clip loops, so it has to be stopped by hand. The same callback makes
             // the switch active again, once the lift has gone up and come down and the switch's
             // own delay has passed.
             control->CallAfter(lift->RoundTrip() + control->eventDelay, [motor, control] {
                 motor->Stop();
                 control->active(true);
             });
         }};
}

void AddJumpPad(Object& spot) {
    AddZone(spot, {1.2f, 0.3f, 1.2f}, kUp * 0.15f);
    const auto pad = spot.Add<AddForcePlatform>();
    // A change of velocity leaves mass out of it, so kJumpPadSpeed is a speed in both places.
    // Without drag, 13 m/s under 9.81 m/s² would carry a body about 8.6 m up.
    pad->mode = ForceMode::VelocityChange;
    pad->force = kUp * kJumpPadSpeed;
    pad->OnAddForce += {pad, [pad] {
                            Player::instance()->controller->Launch(kJumpPadSpeed);
                            AudioManager::CreateSFX(Sounds::Clip(Sound::JumpPad), pad->object->Position());
                        }};
}

void AddTeleport(Object& pad, Object& target) {
    AddZone(pad, {0.9f, 2, 0.9f}, kUp);
    Teleport& teleport = *pad.Add<Teleport>();
    teleport.target = target;
    // The player's origin is 0.9 m over the feet, so arriving at 0.95 m leaves them 5 cm clear of
    // the pad.
    teleport.exit = pad.AddChild("Arrival", kUp * 0.95f);
    teleport.outClip = Sounds::Clip(Sound::TeleportOut);
    teleport.inClip = Sounds::Clip(Sound::TeleportIn);
}

} // namespace

void AddQuayProps(Object& town) {
    Object& quay = *town.Require("Quay");
    AddWater(*quay.Require("WaterVolume"));
    AddLadder(*quay.Require("LadderVolume"));
    AddLift(*quay.Require("LiftPlatform"), *quay.Require("LiftSwitch"));
    AddJumpPad(*quay.Require("JumpPad"));
    Object &near = *quay.Require("QuayTeleport0"), &far = *quay.Require("QuayTeleport1");
    AddTeleport(near, far);
    AddTeleport(far, near);
}
