#include "content/workshop/tuning_screen.h"

#include "content/sounds/sounds.h"
#include "content/workshop/marks.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "game/workshop/tuning/tuning_panels.h"
#include "kits/paint/paint_fill.h"
#include "kits/vehicle/vehicle.h"

namespace {

constexpr int kProjectCarWorth = 10000;
constexpr float kEngineAboveHubs = 0.35f; // m
constexpr float kFigureHeight = 30, kBarHeight = 12;
constexpr Vec2 kCamberRange{-12, 12}, kSuspensionRange{0.1f, 0.32f}; // degrees; metres

Pane AddHeading(const Pane& panel, std::string_view key, Action back) {
    const Pane row = panel.Group("Heading").Row();
    row.RoundButton("BackButton", "arrow-left", Style::Plain, Theme::kTapSize).OnClick(std::move(back));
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
    now.Part("Groove").Tinted(kClear);
    bar = now;
    bar->wholeNumbers = future->wholeNumbers = whole;
}

void AddConfirmation(const Pane& screen, PerformancePanel& panel) {
    const Pane box = Panel(screen, "UpgradeOffer").Pin(At::kBottom).Width(440).Column().Inactive();
    panel.conformationUpgradePanel = box;
    panel.infoBuyText = box.Label("Question");
    const Pane answers = box.Group("Answers").Row().Even();
    answers.Button("CancelButton", "Cancel").OnClick({&panel, &PerformancePanel::CloseConformationPanel});
    answers.Button("BuyUpgradeButton", "DealerBuy", Style::Money)
        .OnClick({&panel, &PerformancePanel::BuyElement});
}

void AddPerformance(const UiManager& ui) {
    const Pane side = ui.backgroundPerformance->object, kinds = ui.backgroundPerformanceDown->object;
    const Ref<PerformancePanel> panel = side->Add<PerformancePanel>();
    panel->performanceExitBtn = ui.performancePanel->Require("PerformanceBackButton");
    panel->titleUpgradeText =
        AddHeading(side.Height(0), {}, {panel, &PerformancePanel::CloseRightPanelUpgrade});
    AddFigure(side, "Speed", panel->speedSlider, panel->speedFutureSlider, panel->speedBoostText, true);
    AddFigure(side, "Input", panel->inputSlider, panel->inputFutureSlider, panel->inputBoostText, false);
    AddFigure(side, "Brake", panel->brakeSlider, panel->brakeFutureSlider, panel->brakeBoostText, true);
    int level = 0;
    for (const std::string name : {"Stock", "Tuned", "Race", "Pro"}) {
        const Pane row = side.Button(name + "Button", "Tuning" + name).OnClick([panel, level] {
            panel->UpgradeElement(level);
        });
        row.Spacer();
        panel->buttonsUpgrade[level++] = row.Label("State");
    }
    AddConfirmation(ui.performancePanel, *panel);

    const auto addKind = [&](const std::string& name, std::string_view icon, TuningLadder kind) {
        kinds.Button("Tune" + name, "Tuning" + name).WithIcon(icon).OnClick([panel, kind] {
            panel->Open(kind);
        });
    };
    addKind("Engine", "engine", TuningLadder::Engine);
    addKind("Input", "steering", TuningLadder::Input);
    addKind("Brake", "adjust", TuningLadder::Brake);
}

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
    AddService<AxlePanel>(ui, name, icon, [&](const Pane& side, AxlePanel& panel) {
        const auto addSlider = [&](const std::string& axle) {
            side.Label(axle, "Tuning" + axle);
            const Ref<Slider> slider = side.Slider(axle + name, range.x, range.y);
            slider->changed += {&panel, [&panel](float) { panel.Preview(); }};
            return slider;
        };
        panel.setting = setting;
        panel.audioSource = sound;
        panel.setupClip = Sounds::Clip(Sound::Fit);
        panel.frontSlider = addSlider("Front");
        panel.rearSlider = addSlider("Rear");
    });
}

} // namespace

void AddTuning(RootCar& car) {
    TuningCar& tuning = *(car.tuningCar = car.object->Add<TuningCar>());
    const Mat4 toCar = glm::inverse(car.object->WorldMatrix());
    const auto place = [&](int wheel) {
        return Vec3(toCar * Vec4(car.carController->wheels[wheel]->object->Position(), 1));
    };
    const Vec3 front = place(Vehicle::kFrontRight), rear = place(Vehicle::kRearRight);
    tuning.wheelPoint = car.object->AddChild("WheelPoint", front);
    tuning.enginePoint =
        car.object->AddChild("EnginePoint", {0, front.y + kEngineAboveHubs, Lerp(rear.z, front.z, 1.15f)});
    tuning.percentages = {0, 10, 20, 35};
    tuning.rotationSpeed = tuning.FigureAt(TuningLadder::Input, 0);
    tuning.SetPrice(kProjectCarWorth);
}

void AddTuningBay(const DayScene& scene) {
    const Ref<TuningManager> manager = Object::Create("TuningManager")->Add<TuningManager>();
    const Ref<Object> zone = scene.town->Require("TuningZone"), eye = Object::Create("BayCamera");
    TuningTrigger& trigger =
        *(manager->tuningTrigger = AddTriggerBox(zone, "DriveIn", {3, 2, 3}, kUp)->Add<TuningTrigger>());
    trigger.manager = manager;
    trigger.triggerView = AddZone(zone, "Marking", "wrench");
    trigger.point = scene.town->Require("TuningSpot");
    trigger.exitPoint = scene.town->Require("TuningExit");

    eye->SetActive(false);
    eye->tag = Camera::kMainTag;
    eye->Add<Camera>()->fieldOfView = 50;
    eye->Add<AudioListener>();
    scene.linker->cameraTuning = manager->tuningCamera = eye->Add<CameraTuning>();
    manager->tuningCamera->centre = trigger.point;
    scene.linker->paintFill = manager->object->Add<PaintFill>();

    const UiManager& ui = *scene.ui;
    ui.exitTuningBtn->Get<Button>()->clicked += {manager, &TuningManager::ExitTuning};
    AddPerformance(ui);
    AddAxles(ui, "Camber", "rotate-3d", AxleSetting::Camber, kCamberRange, scene.linker->audioSource);
    AddAxles(ui, "Suspension", "swap-vertical", AxleSetting::Suspension, kSuspensionRange,
             scene.linker->audioSource);
    AddService<RepairPanel>(ui, "Repair", "wrench");
    AddPaintScreen(ui, *manager, scene.linker->audioSource);
}
