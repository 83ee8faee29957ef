/*
 * Builds the tuning bay with its cameras and panels, and makes a car tunable. AddTuningBay creates
 * the manager, ties the drive-in trigger to the stand, and then adds the cameras and the panels,
 * in that order because the cameras are placed by the trigger's point. The panel components sit on
 * the UI they control: its buttons call their methods, and they hold references to the labels,
 * bars and sliders made for them. AddTuning is separate and works on one car, giving it the points
 * and figures that tuning starts from.
 */
#include "content/workshop/tuning_screen.h"

#include "content/sounds/sounds.h"
#include "content/workshop/camera_groups.h"
#include "content/workshop/marks.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "game/workshop/tuning/tuning_panels.h"
#include "kits/cameras/camera_brain.h"
#include "kits/cameras/camera_composer.h"
#include "kits/paint/paint_fill.h"
#include "kits/vehicle/vehicle.h"

namespace {

constexpr int kProjectCarWorth = 10000;
constexpr float kEngineAboveHubs = 0.35f; // m
constexpr float kFigureHeight = 30, kBarHeight = 12;
constexpr Vec2 kCamberRange{-12, 12}, kSuspensionRange{0.1f, 0.32f}; // degrees; metres
constexpr float kBayBlend = 1, kAimAbove = 0.3f;                     // seconds; m above the stand
constexpr float kWheelDistance = 2.1f, kLadderDistance = 3.1f;       // m out from the point looked at
// The bay's views frame the car beside the panels on a 16:9 screen, and a narrower one sees as wide.
constexpr float kFramedAspect = 16.f / 9;

// Returns the label and not the row, so that a caller can keep the title and change it later. The
// performance panel does so, with a title that starts without a key.
Pane AddHeading(const Pane& panel, std::string_view key, Action back) {
    const Pane row = panel.Group("Heading").Row();
    row.RoundButton("BackButton", "arrow-left", Style::Plain, Theme::kTapSize)
        .OnClick(std::move(back))
        .GoesBack();
    return row.Label("Name", key).Grow().FontSize(Theme::kTitleText).Bold();
}

// The bar lies over its future bar, which shows only where the two differ. `whole` bars step by whole
// numbers.
void AddFigure(const Pane& side, const std::string& name, Ref<Slider>& bar, Ref<Slider>& future,
               Ref<Label>& text, bool whole) {
    const Pane row = side.Group(name + "Figure").Row().Height(kFigureHeight);
    row.Label("Caption", "Tuning" + name + "Figure").Grow().Align(TextAnchor::MiddleLeft);
    text = row.Label(name + "BoostText").Bold();
    const Pane bars = side.Group(name + "Bars").Height(kBarHeight);
    future = bars.ProgressBar(name + "FutureSlider").Stretch();
    const Pane now = bars.ProgressBar(name + "Slider").Stretch();
    // This bar is made second and so covers the future one. Its own groove, if left visible, would
    // hide the part of the future bar that reaches beyond it.
    now.Part("Groove").Tinted(kClear);
    bar = now;
    // Both bars have to step alike, or the same value could end at different lengths in the two
    // and look like a difference.
    bar->wholeNumbers = future->wholeNumbers = whole;
}

void AddConfirmation(const Pane& screen, PerformancePanel& panel) {
    const Pane box = Panel(screen, "UpgradeOffer").Pin(At::kBottom).Width(440).Column().Inactive();
    panel.conformationUpgradePanel = box;
    panel.infoBuyText = box.Label("Question");
    const Pane answers = box.Group("Answers").Row().Even();
    answers.Button("CancelButton", "Cancel")
        .OnClick({&panel, &PerformancePanel::CloseConformationPanel})
        .GoesBack();
    answers.Button("BuyUpgradeButton", "DealerBuy", Style::Money)
        .OnClick({&panel, &PerformancePanel::BuyElement});
}

void AddPerformance(const UiManager& ui) {
    const Pane side = ui.backgroundPerformance->object, kinds = ui.backgroundPerformanceDown->object;
    const Ref<PerformancePanel> panel = side->Add<PerformancePanel>();
    // This button is not made here: the performance panel must already hold one of this name.
    panel->performanceExitBtn = ui.performancePanel->Require("PerformanceBackButton");
    panel->titleUpgradeText =
        AddHeading(side.Height(0), {}, {panel, &PerformancePanel::CloseRightPanelUpgrade});
    AddFigure(side, "Speed", panel->speedSlider, panel->speedFutureSlider, panel->speedBoostText, true);
    AddFigure(side, "Input", panel->inputSlider, panel->inputFutureSlider, panel->inputBoostText, false);
    AddFigure(side, "Brake", panel->brakeSlider, panel->brakeFutureSlider, panel->brakeBoostText, true);
    int level = 0;
    // The order of the names is the order of the levels: Stock is 0, Tuned 1, Race 2 and Pro 3.
    // The same number goes to UpgradeElement and picks the entry of `buttonsUpgrade`, so that
    // array needs room for every name in this list.
    for (const std::string name : {"Stock", "Tuned", "Race", "Pro"}) {
        // `level` is copied into the handler before it is raised at the end of the pass, so the
        // Race button keeps 2. Captured by reference, it would refer to a variable that is gone by
        // the time of the click.
        const Pane row = side.Button(name + "Button", "Tuning" + name).OnClick([panel, level] {
            panel->UpgradeElement(level);
        });
        // The names stand in one column, and one too long for its row overflows rather than shrinks, so that
        // the four keep one size whatever stands beside them.
        const Ref<Label> caption = row.Part("Caption").Align(TextAnchor::MiddleLeft);
        caption->smallestSize = 0;
        panel->buttonsUpgrade[level++] = row.Label("State");
    }
    AddConfirmation(ui.performancePanel, *panel);

    // The lambda itself is used only while this function runs and may borrow its locals, but the
    // click handler outlives it and so takes copies of `panel` and `kind`.
    const auto addKind = [&](const std::string& name, std::string_view icon, TuningLadder kind) {
        kinds.Button("Tune" + name, "Tuning" + name).WithIcon(icon).OnClick([panel, kind] {
            panel->Open(kind);
        });
    };
    addKind("Engine", "engine", TuningLadder::Engine);
    addKind("Input", "steering", TuningLadder::Input);
    addKind("Brake", "adjust", TuningLadder::Brake);
}

// Builds the side panel of one service and the button that opens it. Service must be a component
// with Open, Close and Buy, and with the fields `buyBtn` and `priceText`, which are both filled
// from the one buy button. The name runs through the objects and keys: Camber gives CamberPanel,
// BuyCamber, TuneCamber and the caption TuningCamber.
template <class Service>
void AddService(const UiManager& ui, const std::string& name, std::string_view icon,
                const std::function<void(const Pane&, Service&)>& fill = {}) {
    const Pane side = Panel(ui.appearancePanel, name + "Panel")
                          .Pin(At::kTopRight, {Theme::kMargin, 96})
                          .Width(400)
                          .Column()
                          .Fading();
    const Ref<Service> service = side->Add<Service>();
    AddHeading(side, "Tuning" + name, {service, &Service::Close});
    // Called between the heading and the buy button, so what it adds stands between them in the
    // column. It may be left out, and the check is needed because calling an empty std::function
    // throws.
    if (fill) fill(side, *service);
    const Pane buy = side.Button("Buy" + name, Style::Money).Text("0 $").OnClick({service, &Service::Buy});
    service->buyBtn = buy;
    service->priceText = buy;
    Pane(ui.backgroundAppearanceDown->object)
        .Button("Tune" + name, "Tuning" + name)
        .WithIcon(icon)
        .OnClick({service, &Service::Open});
}

void AddAxles(const UiManager& ui, const std::string& name, std::string_view icon, AxleSetting setting,
              Vec2 range, Ref<AudioSource> sound) {
    // The fill runs before AddService returns, so it can hold the parameters by reference. The
    // slider handlers stay behind after that, and so refer to nothing but the panel.
    AddService<AxlePanel>(ui, name, icon, [&](const Pane& side, AxlePanel& panel) {
        const auto addSlider = [&](const std::string& axle) {
            side.Label(axle, "Tuning" + axle);
            // The axle comes first in the name, so Front with Camber gives the slider FrontCamber.
            // The caption key depends on the axle alone, and camber and suspension share it.
            const Ref<Slider> slider = side.Slider(axle + name, range.x, range.y);
            slider->changed += {&panel, [&panel](float) { panel.Preview(); }};
            return slider;
        };
        // Camber and suspension are two panels of the same class, and this field is what tells
        // them apart.
        panel.setting = setting;
        panel.audioSource = sound;
        panel.setupClip = Sounds::Clip(Sound::Fit);
        panel.frontSlider = addSlider("Front");
        panel.rearSlider = addSlider("Rear");
    });
}

// A view of the bay, with what turns it to the car.
Ref<VirtualCamera> AddBayView(std::string name, Ref<Object> tracked = {}) {
    // The view starts inactive. Without `tracked` its composer begins with no target, which is how
    // the close views and the transfer view are made.
    const Ref<Object> view = Object::Create(std::move(name));
    view->SetActive(false);
    const Ref<VirtualCamera> camera = view->Add<VirtualCamera>();
    camera->group = kBayCameras;
    view->Add<CameraComposer>()->tracked = tracked;
    return camera;
}

// It tracks whichever point of the car it is put at, or stands in for the circling view.
Ref<VirtualCamera> AddCloseView(std::string name, Ref<CameraTuning> orbit, float distance) {
    const Ref<VirtualCamera> view = AddBayView(std::move(name));
    BayCloseUp& close = *view->object->Add<BayCloseUp>();
    close.orbit = orbit;
    close.distance = distance;
    return view;
}

void AddBayCameras(const DayScene& scene, TuningManager& manager) {
    // Read from the trigger, so AddTuningBay has to set `point` before it calls this function.
    const Ref<Object> spot = manager.tuningTrigger->point;
    // Turned round, so that the circling view, which starts ahead of the car, has its right to the right.
    const Ref<Object> aim = spot->AddChild("BayAimPoint", kUp * kAimAbove);
    aim->SetLocalRotation(AngleAxis(180, kUp));
    manager.virtualCamera = AddBayView("BayAimView", aim);
    // One component is shared: the linker refers to it, and both close views get it as their
    // `orbit`, so it has to exist before they are made.
    const Ref<CameraTuning> orbit = scene.linker->cameraTuning =
        manager.virtualCamera->object->Add<CameraTuning>();
    orbit->centre = spot;

    manager.moveCamera = AddCloseView("BayMoveView", orbit, kWheelDistance);
    manager.performanceCamera = AddCloseView("BayPerformanceView", orbit, kLadderDistance);
    // Nothing is tracked here: the view takes its pose from the town's TuningCamera, read once as
    // the bay is built.
    manager.transferCamera = AddBayView("BayTransferView")->object;
    manager.transferCamera->SetPose(scene.town->Require("TuningCamera")->WorldPose());

    // The views above have no Camera of their own. This object carries the bay's Camera together
    // with the brain, whose group has to be the one that AddBayView gives the views.
    const Ref<Object> eye = manager.tuningCamera = Object::Create("BayCamera");
    eye->SetActive(false);
    eye->tag = Camera::kMainTag;
    const Ref<Camera> camera = eye->Add<Camera>();
    camera->fieldOfView = 50;
    camera->narrowestAspect = kFramedAspect;
    camera->order = 1; // over the driving camera, which shows until the car is on the stand
    eye->Add<AudioListener>();
    CameraBrain& brain = *eye->Add<CameraBrain>();
    brain.group = kBayCameras;
    brain.defaultBlend = kBayBlend;
}

} // namespace

// The wheels must already be in their places on the car, since the points for the close views are
// measured from them.
void AddTuning(RootCar& car) {
    TuningCar& tuning = *(car.tuningCar = car.object->Add<TuningCar>());
    // Wheel positions are in world space, but the new points are children of the car and need its
    // own space, hence the inverse. The 1 in the Vec4 makes the matrix apply its translation as
    // well, so the result does not depend on where the car stands at the time.
    const Mat4 toCar = glm::inverse(car.object->WorldMatrix());
    const auto place = [&](int wheel) {
        return Vec3(toCar * Vec4(car.carController->wheels[wheel]->object->Position(), 1));
    };
    const Vec3 front = place(Vehicle::kFrontRight), rear = place(Vehicle::kRearRight);
    tuning.wheelPoint = car.object->AddChild("WheelPoint", front);
    // The factor over 1 goes past the front hub by 15 % of the wheelbase: with hubs at z -1.3 and
    // 1.3 the point lies at 1.69. It is on the car's centre line, above the height of the front
    // hubs.
    tuning.enginePoint =
        car.object->AddChild("EnginePoint", {0, front.y + kEngineAboveHubs, Lerp(rear.z, front.z, 1.15f)});
    tuning.percentages = {0, 10, 20, 35};
    // Begins at level 0 of the Input ladder, which is the level of the Stock button.
    tuning.rotationSpeed = tuning.FigureAt(TuningLadder::Input, 0);
    tuning.SetPrice(kProjectCarWorth);
}

void AddTuningBay(const DayScene& scene) {
    const Ref<TuningManager> manager = Object::Create("TuningManager")->Add<TuningManager>();
    const Ref<Object> zone = scene.town->Require("TuningZone");
    TuningTrigger& trigger =
        *(manager->tuningTrigger = AddTriggerBox(zone, "DriveIn", {3, 2, 3}, kUp)->Add<TuningTrigger>());
    trigger.manager = manager;
    trigger.triggerView = AddZone(zone, "Marking", "wrench");
    trigger.point = scene.town->Require("TuningSpot");
    trigger.exitPoint = scene.town->Require("TuningExit");
    AddBayCameras(scene, *manager);
    scene.linker->paintFill = manager->object->Add<PaintFill>();

    const UiManager& ui = *scene.ui;
    ui.exitTuningBtn->Get<Button>()->clicked += {manager, &TuningManager::ExitTuning};
    AddPerformance(ui);
    AddAxles(ui, "Camber", "rotate-3d", AxleSetting::Camber, kCamberRange, scene.linker->audioSource);
    AddAxles(ui, "Suspension", "swap-vertical", AxleSetting::Suspension, kSuspensionRange,
             scene.linker->audioSource);
    // Repair has nothing to adjust, so it passes no fill and its panel is a heading and a buy
    // button.
    AddService<RepairPanel>(ui, "Repair", "wrench");
    AddPaintScreen(ui, *manager, scene.linker->audioSource);
}
