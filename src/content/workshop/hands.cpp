/*
 * Equips the player and sets out the tools. AddHands puts the components on the player, and its
 * helpers make the wrench, the spray can, the welding torch and the install timer and tie them to
 * the UI's buttons. The wrench and the can are loose bodies lying at spots in the town, while the
 * torch hangs from the hand and is shown when needed. Other builders fetch PlayerRoot and
 * PlayerEnterExit from the player, so this has to run before them.
 */
#include "content/models/props.h"
#include "content/sounds/sounds.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/outline.h"
#include "engine/render/particle_emitter.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/utilities/spray_controller.h"
#include "game/player/controller/player.h"
#include "game/player/driving/player_enter_exit.h"
#include "game/player/loose_item.h"
#include "game/player/player_controller.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/detail_timer_action.h"
#include "kits/paint/color_picker.h"

namespace {

constexpr Vec3 kHandPosition{0, -0.25f, 0.7f}; // from the eyes
constexpr float kCooldown = 0.3f;              // seconds
constexpr Vec2 kSprayField{300, 150};

// Its model is on the child "Model".
Ref<Object> AddTool(const Object& spot, Prop prop, std::string_view tag) {
    const Bounds box = PropModel(prop).mesh->LocalBounds();
    const Ref<Object> tool = Object::Create(std::string(PropName(prop)));
    tool->tag = tag;
    // Sets the model's lowest point on the spot. A model that reaches 0.1 m below its origin is
    // raised by 0.1 m.
    tool->SetPose({spot.Position() - kUp * box.min.y, spot.Rotation()});
    tool->AddChild("Model")->Add<MeshRenderer>(PropModel(prop))->drawDistance = 25;
    // Wider than it is, so that it stands firm and is easy to aim at.
    tool->Add<BoxCollider>(glm::max(box.Size(), Vec3(0.2f, 0, 0.2f)), box.Center());
    // Continuous collision keeps so small a body from passing through a thin floor between two
    // physics steps when it falls fast.
    tool->Add<RigidBody>(1)->continuous = true;
    tool->Add<KeptInReach>();
    return tool;
}

// A picker that the spray panel's colour button opens and closes.
Ref<ColorPicker> AddSprayColors(const DayScene& scene) {
    const Ref<UiManager> ui = scene.ui;
    Pane(ui->sprayPanel)
        .RoundButton("SprayColorButton", "palette", Style::Glass, Theme::kTapSize)
        .Pin(At::kBottomRight, {Theme::kMargin + 20, 478})
        .OnClick({ui, &UiManager::StatusColorPicker});
    const Pane panel =
        Panel(ui->colorPickerPanel, "SprayColors").Pin(At::kTopRight, {Theme::kMargin, 96}).Column();
    panel.Label("Title", "SprayColor").Bold();
    const Ref<ColorPicker> picker = panel.ColorField("ColorField", kSprayField);
    const Ref<Slider> shade = panel.Slider("ShadeSlider");
    // Set before the handler is added, so this first value does not call SetShade.
    shade->SetValue(1);
    shade->changed += {picker, [picker](float value) { picker->SetShade(value); }};
    return picker;
}

void AddSprayCan(const DayScene& scene) {
    const Ref<SprayCan> can =
        AddTool(*scene.town->Require("SprayCanSpot"), Prop::SprayCan, Tag::kSprayCan)->Add<SprayCan>();
    // The emitter is stored in the can and then tuned through the same reference, so the can
    // controls this very nozzle.
    ParticleEmitter& mist =
        *(can->sprayParticle = can->object->AddChild("Nozzle", {0, 0.11f, 0.04f})->Add<ParticleEmitter>());
    mist.rate = 140;
    mist.speed = {3, 4};
    mist.lifetime = {0.25f, 0.4f};
    mist.spread = 8;
    mist.startSize = 0.02f;
    mist.endSize = 0.25f;
    const Ref<SprayController> controller = Pane(scene.ui->sprayPanel)
                                                .RoundButton("SprayButton", "spray", Style::Primary, 96)
                                                .Pin(At::kBottomRight, {Theme::kMargin, 366})
                                                ->Add<SprayController>();
    controller->spray = can;
    controller->colorPicker = AddSprayColors(scene);
    // The picker and the can are given the same red one by one, so that they agree before the
    // player has picked a colour.
    controller->colorPicker->SetColor(Palette::kRed);
    can->ChangeColor(Palette::kRed);
}

Ref<Wrench> AddWrench(const DayScene& scene) {
    const Ref<Wrench> wrench =
        AddTool(*scene.town->Require("WrenchSpot"), Prop::Wrench, Tag::kWrench)->Add<Wrench>();
    // The animator sits on the child that AddTool names "Model". The swing therefore turns the
    // model alone and leaves the root, with its collider and rigid body, to the physics.
    Animator& animator = *(wrench->animator = wrench->object->Require("Model")->Add<Animator>());
    // Draws back 35 degrees by 0.2 s, strikes through to 45 the other way at 0.35 s and is at rest
    // again at 0.6 s. The "Repair" cue below is timed to the end of the strike, and
    // "StopRepairing" at 0.58 s comes just before the clip ends. If the keys move, the cues must
    // move with them.
    const CurveOf<Vec3> swing{
        {{0, Vec3(0)}, {0.2f, Vec3(0, -35, 0)}, {0.35f, Vec3(0, 45, 0)}, {0.6f, Vec3(0)}}};
    animator.clips = {
        std::make_shared<AnimationClip>(AnimationClip{"Swing",
                                                      0.6f,
                                                      false,
                                                      {{"", AnimationClip::Channel::Rotation, swing}},
                                                      {{0.35f, "Repair"}, {0.58f, "StopRepairing"}}})};
    animator.transitions = {{.to = "Swing", .trigger = "Work", .blend = 0}};
    // Both cues arrive here, but just the strike makes a sound. The audio source is copied now, so
    // the linker must already have it.
    animator.cueReached += [sound = scene.linker->audioSource](const std::string& cue) {
        if (cue == "Repair") sound->PlayOnce(Sounds::Clip(Sound::Wrench));
    };
    return wrench;
}

void AddTorch(Ref<PlayerDetail> hands, Ref<UiManager> ui) {
    hands->weld = hands->handPoint->AddChild("WeldingTorch", {0.25f, 0, 0}, Euler(0, 90, 23));
    // Turning back by 90 degrees cancels the parent's yaw and leaves the model with the 23 degree
    // tilt.
    const Ref<Object> torch = hands->weld->AddChild("Model", {}, Euler(0, -90, 0));
    torch->Add<MeshRenderer>(PropModel(Prop::WeldingTorch));
    hands->weld->SetActive(false);
    hands->weldingSound = Sounds::Clip(Sound::Weld);
    // A child of the torch's model, so the sparks follow the tip and are switched off along with
    // the torch.
    ParticleEmitter& sparks =
        *(hands->orbEffectWelding = torch->AddChild("Tip", kForward * 0.3f)->Add<ParticleEmitter>());
    sparks.spread = 80;
    sparks.gravity = 5;
    sparks.startSize = sparks.endSize = 0.02f;
    sparks.startColor = Palette::kLampLight;

    ui->weldingBtn->clicked += {hands, &PlayerDetail::WeldActivate};
    // Leaving must end both states: the torch in the hands and the welding screen in the UI.
    // Changing one alone would leave them out of step.
    ui->exitWeldingBtn->clicked += [hands, ui] {
        hands->StatusWeld(false);
        ui->StatusWelding(false);
    };
}

void AddInstallTimer(UiManager& ui) {
    ui.setupTimerButton = ui.setupBtn->object->Add<Game::DetailTimerAction>();
    // Untouchable, because the ring lies over the install button and would otherwise take the
    // presses meant for it.
    Image& ring = *(ui.setupTimerButton->fillImage = Pane(ui.setupBtn->object)
                                                         .Group("Progress")
                                                         .Stretch(Vec2(-8))
                                                         .Backed(Theme::Shape::Ring, kWhite)
                                                         .Untouchable());
    ring.fill = Image::Fill::Radial;
    // The ring starts empty, as no install is under way.
    ring.SetFillAmount(0);
}

} // namespace

void AddHands(const DayScene& scene) {
    Object& player = *scene.player;
    player.tag = Tag::kPlayer;
    player.Add<PlayerRoot>();
    player.Add<PlayerEnterExit>();

    const Ref<PlayerController> eyes = player.Add<PlayerController>();
    eyes->takeDetalClip = Sounds::Clip(Sound::Take);
    eyes->wrench = AddWrench(scene);
    scene.ui->takeBtn->clicked += {eyes, &PlayerController::TakeElement};
    scene.ui->wrenchBtn->clicked += {eyes, &PlayerController::RepairDetail};

    const Ref<PlayerDetail> hands = player.Add<PlayerDetail>();
    // The hand hangs from the weapon root, so it moves with the view. It must exist before
    // AddTorch, which attaches the torch to it.
    hands->handPoint = player.Get<Trekline::Player>()->weaponRoot->AddChild("Hand", kHandPosition);
    hands->setupDetailCooldown = kCooldown;
    hands->setupSound = Sounds::Clip(Sound::Fit);
    AddTorch(hands, scene.ui);
    AddSprayCan(scene);
    AddInstallTimer(*scene.ui);
}
