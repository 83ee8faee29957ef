/*
 * Builds the clips that sway and nod the camera from small tables, and sets up the animators that
 * hold them. The clips move marker children, whose positions carry an offset or turning speeds,
 * and which are handed to CameraRootAnimations and CameraControl. Clips, triggers and transitions
 * all go by the names in the tables.
 */
#include "content/player/camera_clips.h"

#include "engine/animation/animator.h"
#include "game/player/controller/camera/anim_names.h"

using namespace Trekline;

// Angles here are turning speeds, as CameraControl takes them: 0.03 comes to about a quarter of a degree.
namespace {

constexpr const char *kOffset = "BobOffset", *kAngles = "BobAngles", *kNod = "NodAngles";

struct Gait {
    std::string_view name;
    float length; // seconds for two steps
    Vec2 sway;    // metres sideways and up
    Vec3 turn;    // yaw, pitch and roll
};

// Idle is a clip of zeros, so its keys bring both markers back to rest.
constexpr Gait kGaits[] = {
    {CameraRootAnimNames::Idle, 1, {0, 0}, {0, 0, 0}},
    {CameraRootAnimNames::Walk, 0.9f, {0.012f, 0.016f}, {0.006f, 0.016f, 0.014f}},
    {CameraRootAnimNames::Sprint, 0.66f, {0.02f, 0.03f}, {0.012f, 0.04f, 0.04f}},
    {CameraRootAnimNames::Climbing, 0.8f, {0.04f, 0.025f}, {0.03f, 0.02f, 0.08f}},
};

struct Nod {
    std::string_view name;
    float length;
    float pitch; // down
};

constexpr Nod kNods[] = {
    {CameraAnimNames::Jump, 0.25f, -0.12f},
    {CameraAnimNames::Land, 0.22f, 0.3f},
    {CameraAnimNames::Climb, 0.3f, 0.2f},
};

// From side to side once, and up and down with each foot.
AnimationClipPtr ClipOf(const Gait& gait) {
    constexpr int kKeys = 24;
    CurveOf<Vec3> offset{.smooth = false}, angles{.smooth = false};
    for (int key = 0; key <= kKeys; ++key) {
        // At key 3 `stride` is 0.71 and `step` 1, at key 6 they are 1 and 0: the walk sways to
        // about (0.008, 0.016) and then (0.012, 0), along a lying eight. The last key returns to
        // the first, so a repeat has no jump.
        const float share = static_cast<float>(key) / kKeys, stride = std::sin(2 * kPi * share),
                    step = std::sin(4 * kPi * share);
        offset.keys.push_back({share * gait.length, {gait.sway * Vec2(stride, step), 0}});
        angles.keys.push_back({share * gait.length, gait.turn * Vec3(stride, step, stride)});
    }
    // The angles too travel as a position, that of the marker named by kAngles.
    constexpr auto kMoves = AnimationClip::Channel::Position;
    return std::make_shared<AnimationClip>(AnimationClip{
        std::string(gait.name), gait.length, true, {{kOffset, kMoves, offset}, {kAngles, kMoves, angles}}});
}

AnimationClipPtr ClipOf(const Nod& nod) {
    // Out in the first 30 percent of the time and back in the rest: a landing of 0.22 s peaks at
    // 0.066 s.
    const CurveOf<Vec3> angles{{{0, {}}, {nod.length * 0.3f, {nod.pitch, 0, 0}}, {nod.length, {}}}};
    return std::make_shared<AnimationClip>(AnimationClip{
        std::string(nod.name), nod.length, false, {{kNod, AnimationClip::Channel::Position, angles}}});
}

} // namespace

Ref<CameraRootAnimations> AddCameraBob(Object& cameraRoot) {
    const auto animator = cameraRoot.Add<Animator>();
    animator->firstClip = CameraRootAnimNames::Idle;
    for (const Gait& gait : kGaits) {
        const std::string name(gait.name);
        animator->clips.push_back(ClipOf(gait));
        animator->speedOfClip[name] = CameraRootAnimations::kSpeed;
        // The triggers are set in every frame, so no clip may lead to itself.
        for (const Gait& other : kGaits) {
            // Every ordered pair of different gaits gets a transition, 4 times 3 = 12 of them.
            if (other.name != name)
                animator->transitions.push_back(
                    {.from = std::string(other.name), .to = name, .trigger = name});
        }
    }
    const auto bob = cameraRoot.Add<CameraRootAnimations>();
    // The children must bear the names that the clips' channels use, hence the shared constants.
    bob->markers = {cameraRoot.AddChild(kOffset), cameraRoot.AddChild(kAngles)};
    return bob;
}

Ref<CameraControl> AddCameraNods(Object& camera) {
    const auto animator = camera.Add<Animator>();
    for (const Nod& nod : kNods) {
        animator->clips.push_back(ClipOf(nod));
        // Unlike the gaits' transitions, these name no clip to come from and do not blend; the
        // curve itself sets out from zero.
        animator->transitions.push_back(
            {.to = std::string(nod.name), .trigger = std::string(nod.name), .blend = 0});
    }
    const auto control = camera.Add<CameraControl>();
    control->anglesMarker = camera.AddChild(kNod);
    return control;
}
