/*
 * Assembles people and robots as trees of jointed objects and gives them an Animator with the
 * rules for changing clips. `Person` and `Bot` only supply drawing functions, one for each kind of
 * joint, and `AddFigure` hangs them on a common skeleton, which is why both can play the same
 * clips. The public functions then add transitions that react to named parameters, so the caller
 * steers a figure by setting these on the returned animator.
 */
#include "content/models/figures/figures.h"

#include "content/models/figures/figure_clips.h"
#include "content/models/figures/jointed_model.h"

namespace {

using namespace Palette;
using Draw = std::function<void(const Shaper&)>;

// The shin takes what is left of the hip height: 0.9 - 0.04 - 0.42 = 0.44 m. The 0.04 is how far
// the thigh joints lie below the hips, so the feet of a standing figure reach the ground exactly.
constexpr float kUpperArm = 0.27f, kForearm = 0.27f, kThigh = 0.42f, kShin = kHipHeight - 0.04f - kThigh;

// Each in the space of its joint. Limbs hang down from it.
struct Anatomy {
    Draw hips, chest, head, arm, forearm, thigh, shin;
};

// The cushion sticks out past both joints by 0.3 of `lower`, which keeps a bent knee or elbow
// filled. A thigh of 0.42 with a `lower` of 0.14 becomes 0.504 long, 4.2 cm over at either end.
void Limb(const Shaper& pen, float length, float upper, float lower, Color color) {
    pen.Cushion({0, -length / 2, 0}, {upper, length + lower * 0.6f, upper}, color, lower * 0.38f);
}

void Face(const Shaper& pen, Color skin, Color hair, bool longHair) {
    pen.Rod({0, -0.04f, 0}, {0, 0.04f, 0}, 0.05f, skin.Shaded(0.88f), 6);
    pen.Cushion({0, 0.135f, 0.005f}, {0.21f, 0.24f, 0.22f}, skin, 0.06f);
    pen.Cushion({0, 0.235f, -0.002f}, {0.235f, 0.1f, 0.25f}, hair, 0.045f);
    pen.Cushion({0, longHair ? 0.1f : 0.17f, -0.06f}, {0.235f, longHair ? 0.3f : 0.17f, 0.14f}, hair, 0.045f);
    pen.Box({0, 0.115f, 0.12f}, {0.028f, 0.036f, 0.026f}, skin.Shaded(0.92f));
    // Turned by 180 degrees so that the panels face forward, and 2 mm in front of the skin, whose
    // surface is at 0.115, so that they are not buried in it.
    const Shaper front = pen.At({0, 0, 0.117f}, 180);
    front.Panel({0, 0.078f, 0}, {0.05f, 0.009f}, kBrick);
    for (const float x : {-0.04f, 0.04f}) front.Panel({x, 0.15f, 0}, {0.02f, 0.028f}, kSoot);
}

Anatomy Person(int look) {
    constexpr Color kTrousers[] = {kNavy, kSand, kIron, kSlate, kDarkWood};
    // Each list wraps at its own length, so the colours do not repeat in step and any `look` gives
    // a valid index. A look of 7 takes the third of the five trousers and, being odd, long hair.
    const auto pick = [&](const auto& colors) { return colors[std::size_t(look) % std::size(colors)]; };
    const Color skin = pick(kSkins), hair = pick(kHairs), shirt = pick(kCarPaints),
                trousers = pick(kTrousers);
    // The functions copy what they capture, since they are called after this one has returned.
    return {
        .hips = [=](const Shaper& pen) { pen.Cushion({}, {0.32f, 0.18f, 0.2f}, trousers, 0.05f); },
        .chest = [=](const Shaper& pen) { pen.Cushion({0, 0.22f, 0}, {0.36f, 0.48f, 0.22f}, shirt, 0.07f); },
        .head = [=](const Shaper& pen) { Face(pen, skin, hair, look % 2 != 0); },
        .arm = [=](const Shaper& pen) { Limb(pen, kUpperArm, 0.1f, 0.1f, shirt); },
        .forearm =
            [=](const Shaper& pen) {
                Limb(pen, kForearm - 0.05f, 0.075f, 0.075f, skin);
                pen.Cushion({0, -kForearm, 0}, {0.06f, 0.11f, 0.09f}, skin, 0.025f);
            },
        .thigh = [=](const Shaper& pen) { Limb(pen, kThigh, 0.15f, 0.14f, trousers); },
        .shin =
            [=](const Shaper& pen) {
                Limb(pen, kShin - 0.08f, 0.125f, 0.12f, trousers);
                pen.Cushion({0, 0.04f - kShin, 0.045f}, {0.115f, 0.08f, 0.25f}, kChalk, 0.03f);
            },
    };
}

Anatomy Bot(Color color) {
    constexpr Color kEyes = Color::Hex(0x7ff3ff);
    // The shell covers the limb from 5 to 85 percent of its length, so the iron core shows at the
    // lower joint. On an upper arm of 0.27 m that leaves about 4 cm bare.
    const auto armoured = [](const Shaper& pen, float length, float width, Color shell) {
        pen.Beam({}, -kUp * length, Vec2(width * 0.5f), kIron);
        pen.Cushion(-kUp * (length * 0.45f), {width, length * 0.8f, width}, shell, 0.03f);
    };
    return {
        .hips = [=](const Shaper& pen) { pen.Cushion({0, 0.02f, 0}, {0.3f, 0.2f, 0.19f}, kIron, 0.05f); },
        .chest =
            [=](const Shaper& pen) {
                pen.Cushion({0, 0.26f, 0}, {0.4f, 0.38f, 0.28f}, color, 0.07f);
                pen.Box({0, 0.26f, -0.16f}, {0.24f, 0.26f, 0.1f}, kIron);
                // Because of the half turn, a negative z in this space is further forward: the
                // green bars lie 3 mm in front of the dark screen, which itself is 3 mm in front
                // of the chest.
                const Shaper front = pen.At({0, 0.29f, 0.143f}, 180);
                front.Panel({}, {0.19f, 0.1f}, kSoot);
                for (const float x : {-0.055f, 0.f, 0.055f})
                    front.Panel({x, 0, -0.003f}, {0.04f, 0.065f}, kMoneyGreen);
            },
        .head =
            [=](const Shaper& pen) {
                pen.Beam(-kUp * 0.05f, kUp * 0.05f, Vec2(0.08f), kIron);
                pen.Cushion({0, 0.14f, 0}, {0.31f, 0.24f, 0.25f}, kChalk, 0.06f);
                pen.Cushion({0, 0.14f, 0.1f}, {0.24f, 0.14f, 0.07f}, kSoot, 0.025f);
                for (const float x : {-0.052f, 0.052f})
                    pen.At({x, 0.145f, 0.137f}, Euler(90, 0, 0)).Disc({}, 0.028f, kWhite, kEyes, 8);
                pen.Rod({-0.175f, 0.14f, 0}, {0.175f, 0.14f, 0}, 0.045f, color, 6);
                pen.Beam({0.08f, 0.25f, 0}, {0.08f, 0.35f, 0}, Vec2(0.012f), kIron);
                pen.Box({0.08f, 0.36f, 0}, Vec3(0.035f), kRed);
            },
        .arm =
            [=](const Shaper& pen) {
                armoured(pen, kUpperArm, 0.11f, kChalk);
                pen.Cushion({}, Vec3(0.125f), kIron, 0.04f);
            },
        .forearm =
            [=](const Shaper& pen) {
                armoured(pen, kForearm, 0.1f, color);
                for (const float z : {-0.03f, 0.03f})
                    pen.Box({0, -kForearm - 0.02f, z}, {0.06f, 0.1f, 0.022f}, kSteel);
            },
        .thigh = [=](const Shaper& pen) { armoured(pen, kThigh, 0.135f, kChalk); },
        .shin =
            [=](const Shaper& pen) {
                armoured(pen, kShin, 0.14f, color);
                pen.Block({0, -kShin, 0.04f}, {0.15f, 0.08f, 0.26f}, kIron, 0.025f);
            },
    };
}

Ref<Animator> AddFigure(Object& object, const Anatomy& anatomy, std::string firstClip) {
    const auto model = object.Add<JointedModel>();
    // Draws the part twice with the same function, in full and with a plain pen for the far model,
    // so the two cannot drift apart. `at` is relative to the parent joint, and so a limb follows
    // when a joint above it moves.
    const auto joint = [&](Object& parent, std::string name, Vec3 at, const Draw& draw) {
        const Ref<Object> added = parent.AddChild(std::move(name), at);
        ModelDraft near, far;
        draw(Shaper(near));
        draw(Shaper(far).Plain());
        model->AddLimb(added, near.Finish(), far.Finish());
        return added;
    };

    const Ref<Object> hips = joint(object, "Hips", kUp * kHipHeight, anatomy.hips);
    const Ref<Object> chest = joint(*hips, "Chest", kUp * 0.05f, anatomy.chest);
    joint(*chest, "Head", kUp * 0.47f, anatomy.head);
    // "Load" and the hands below have no model of their own; they are only places that move with
    // the body.
    chest->AddChild("Load", {0, 0.03f, 0.38f});
    for (const auto& [side, x] : {std::pair(std::string("Left"), -1.f), {"Right", 1.f}}) {
        const Ref<Object> arm = joint(*chest, side + "Arm", {0.23f * x, 0.39f, 0}, anatomy.arm);
        joint(*arm, side + "Forearm", -kUp * kUpperArm, anatomy.forearm)
            ->AddChild(side + "Hand", -kUp * kForearm);
        const Ref<Object> thigh = joint(*hips, side + "Thigh", {0.088f * x, -0.04f, 0}, anatomy.thigh);
        joint(*thigh, side + "Shin", -kUp * kThigh, anatomy.shin);
    }

    const auto animator = object.Add<Animator>();
    animator->clips = FigureClips();
    animator->firstClip = std::move(firstClip);
    return animator;
}

// From `off` to `on` while the parameter is set, and back when it is not.
void Switch(Animator& animator, const std::string& parameter, const std::string& off, const std::string& on,
            float blend = 0.25f) {
    animator.transitions.push_back({.from = off, .to = on, .whileSet = parameter, .blend = blend});
    animator.transitions.push_back({.from = on, .to = off, .whileClear = parameter, .blend = blend});
}

} // namespace

Ref<Animator> AddPassenger(Object& object, int look) {
    const auto animator = AddFigure(object, Person(look), "Wave");
    // A blend of 0 changes the pose at once. The hips are 0.87 m lower in "Sit", and a blend would
    // show the figure sinking through that distance.
    Switch(*animator, "EnterCar", "Wave", "Sit", 0);
    return animator;
}

Ref<Animator> AddPlayerFigure(Object& object, int look) {
    const auto animator = AddFigure(object, Person(look), "Idle");
    Switch(*animator, "Blend", "Idle", "Walk");
    Switch(*animator, "InCar", "Idle", "Sit", 0);
    // `Switch` covers only the way from "Idle", so without this a walking player would have to
    // stop before sitting down. The way out of the car leads through "Idle".
    animator->transitions.push_back({.from = "Walk", .to = "Sit", .whileSet = "InCar", .blend = 0});
    // "Blend" both starts the walk and sets its speed. As "Walk" covers one metre a second at its
    // own pace, the feet keep to the ground when the parameter is the figure's speed in metres a
    // second.
    animator->speedOfClip = {{"Walk", "Blend"}};
    return animator;
}

Ref<Animator> AddStationBot(Object& object, Color color) {
    const auto animator = AddFigure(object, Bot(color), "Idle");
    // Lets work interrupt looking around directly. When "Work" is cleared the bot returns to
    // "Idle", and goes on to "LookAround" from there if "Blend" is set.
    animator->transitions = {{.from = "LookAround", .to = "Work", .whileSet = "Work"}};
    Switch(*animator, "Work", "Idle", "Work");
    Switch(*animator, "Blend", "Idle", "LookAround");
    animator->speedOfClip = {{"LookAround", "Blend"}};
    return animator;
}

Ref<Animator> AddWalkingBot(Object& object, Color color) {
    const auto animator = AddFigure(object, Bot(color), "Idle");
    // The two triggered clips play to their end and then pass to "Hold" or "Idle". "HandActive"
    // should agree by then, since the switches below would otherwise move the bot on: "Hold" falls
    // back to "Idle" while it is clear, and "Idle" goes to "Hold" while it is set.
    animator->transitions = {{.to = "PickUp", .trigger = "PickUp"},
                             {.to = "PutDown", .trigger = "PutDown"},
                             {.from = "PickUp", .to = "Hold", .atEnd = true},
                             {.from = "PutDown", .to = "Idle", .atEnd = true},
                             {.from = "Sleep", .to = "Walk", .whileSet = "Blend"}};
    // These four switches form a square: "Blend" chooses between standing and walking,
    // "HandActive" between empty and full hands. A bot that is told to walk and hold at once gets
    // from "Idle" to "Carry" in two transitions, by way of "Walk" or "Hold".
    Switch(*animator, "Blend", "Idle", "Walk");
    Switch(*animator, "Blend", "Hold", "Carry");
    Switch(*animator, "HandActive", "Idle", "Hold");
    Switch(*animator, "HandActive", "Walk", "Carry");
    Switch(*animator, "Sleep", "Idle", "Sleep", 0.6f);
    // Both walking clips follow the same parameter, so picking something up on the way does not
    // change the pace of the steps.
    animator->speedOfClip = {{"Walk", "Blend"}, {"Carry", "Blend"}};
    return animator;
}
