// The doors that open by themselves or by the action button: the shops' sliding doors, and the bedroom's
// wardrobe.

#include "content/sounds/sounds.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "game/core/doors/garage_doors.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"

namespace {

constexpr float kSlideTime = 0.7f, kSwingTime = 0.8f; // seconds
constexpr float kSwing = 100;                         // degrees
constexpr Vec3 kSensor{1.5f, 2.4f, 7}; // m: wider than the doorway, and 3 m or more out on each side
constexpr std::string_view kLeaves[] = {"LeftLeaf", "RightLeaf"};
constexpr Vec3 kReach{1.8f, 2, 1.4f}; // m, in front of the wardrobe
constexpr Vec3 kPrompt{
    0, 1.8f, -0.55f}; // m from the foot of the doors, far enough out not to cut into them as it turns
constexpr float kPromptScale = 0.5f; // of a sign's usual size, since it is read from close by

// Moves two leaves between where they were built and `open`, which is the left one's and mirrored for the
// right.
AnimationClipPtr Pair(std::string name, std::array<std::string_view, 2> leaves,
                      AnimationClip::Channel channel, Vec3 open, float seconds, bool opening) {
    AnimationClip clip{std::move(name), seconds, false, {}, {{0, "Moved"}}};
    for (const float side : {-1.f, 1.f}) {
        const Vec3 shifted = open * -side;
        const Vec3 from = opening ? Vec3(0) : shifted, to = opening ? shifted : Vec3(0);
        clip.tracks.push_back(
            {std::string(leaves[side > 0]), channel, CurveOf<Vec3>{{{0, from}, {seconds, to}}}});
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
}

// Clips "Open" and "Close" for the animator that the doors on `object` need, with a sound as they start.
void AddClips(const DayScene& scene, Object& object, std::array<std::string_view, 2> leaves,
              AnimationClip::Channel channel, Vec3 open, float seconds) {
    Animator& animator = *object.Add<Animator>();
    animator.clips = {Pair("Open", leaves, channel, open, seconds, true),
                      Pair("Close", leaves, channel, open, seconds, false)};
    animator.cueReached += [sound = scene.linker->audioSource](const std::string&) {
        sound->PlayOnce(Sounds::Clip(Sound::DoorOpen));
    };
}

void AddSlidingDoors(const DayScene& scene, std::string_view name) {
    const Ref<Object> doors = scene.town->Require(name);
    const float travel = 2 * doors->Require(kLeaves[1])->LocalPosition().x;
    AddClips(scene, *doors, {kLeaves[0], kLeaves[1]}, AnimationClip::Channel::Position, {-travel, 0, 0},
             kSlideTime);
    doors->SetLayer(GameLayer::kZone);
    doors->Add<BoxCollider>(kSensor + Vec3(2 * travel, 0, 0), kUp * kSensor.y / 2.f)->SetTrigger(true);
    doors->Add<GarageDoor2>();
}

// It opens once, by the HUD's action button, while a prompt floats in front of it.
void AddWardrobe(const DayScene& scene) {
    const Ref<Object> doors = scene.town->Require("Wardrobe");
    AddClips(scene, *doors, {"LeftDoor", "RightDoor"}, AnimationClip::Channel::Rotation, {0, kSwing, 0},
             kSwingTime);
    doors->SetLayer(GameLayer::kZone);
    doors->Add<BoxCollider>(kReach, Vec3(0, kReach.y / 2, -kReach.z / 2))->SetTrigger(true);
    const Pane prompt =
        AddFloatingSign(doors->AddChild("Front", kPrompt - kUp * kPrompt.y), "Prompt", kPrompt.y, {148, 36})
            .Backed(Theme::Shape::Pill, Palette::kPanel)
            .Row(6)
            .Align(TextAnchor::MiddleCenter);
    // The key that works the HUD's action button, or on a touch screen that button's own icon.
    const Pane key = prompt.Group("Key").Size({28, 28}).Backed(Theme::Shape::Card, Palette::kSafetyYellow);
    if (Device::IsMobile()) {
        key.Icon("Tap", "cursor-pointer", 20)
            .Tinted(Palette::kDarkText)
            .Stretch()
            .Align(TextAnchor::MiddleCenter);
    } else {
        key.Label("Letter")
            .Text("E")
            .FontSize(20)
            .Bold()
            .Tinted(Palette::kDarkText)
            .Stretch()
            .Align(TextAnchor::MiddleCenter);
    }
    prompt.Label("Open", "WardrobeOpen").FontSize(20);
    prompt->Parent()->SetLocalScale(Vec3(kPromptScale));
    doors->Add<GarageDoor>()->MessageUI = prompt->Parent();
}

} // namespace

void AddTownDoors(const DayScene& scene) {
    for (const std::string_view name : {"PartsShopDoors", "DealershipDoors"}) AddSlidingDoors(scene, name);
    AddWardrobe(scene);
}
