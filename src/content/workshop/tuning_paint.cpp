// The paint screen of the tuning bay, and the paint that each car can be given.

#include "content/screens/pane.h"
#include "content/sounds/sounds.h"
#include "content/workshop/tuning_screen.h"
#include "game/core/hud/ui_manager.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/tuning/paint_panel.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/paint/color_picker.h"
#include "kits/paint/paintable_model.h"

namespace {

constexpr Vec2 kFieldSize{440, 150};
constexpr float kColorPanelWidth = 480, kColorPanelTop = 96;
// The refusal stands in the middle of the room that the colour panel leaves, so that the two never meet.
constexpr float kMissingWidth = 640, kMissingAbove = 140;
constexpr Vec2 kSmoothnessRange{0.2f, 1}, kMetallicRange{0, 1}, kTintRange{0.2f, 0.95f};

// A label over its slider, both shown or hidden together.
Ref<Slider> AddSliderRow(const Pane& panel, const std::string& name, Vec2 range, Ref<Object>& row) {
    // The row starts hidden and is handed out through `row`, so whoever calls this decides when it
    // shows. A name such as Metallic gives the objects MetallicRow and MetallicSlider and the
    // caption key TuningMetallic.
    const Pane group = panel.Group(name + "Row").Row().Inactive();
    row = group;
    group.Label("Caption", "Tuning" + name).Grow();
    return group.Slider(name + "Slider", range.x, range.y);
}

void AddPaintKinds(const UiManager& ui, const Ref<PaintPanel>& panel) {
    const Pane kinds = ui.backgroundPaintDown->object;
    panel->exitPaintBtn = Pane(ui.appearancePanel)
                              .RoundButton("PaintBackButton", "arrow-left")
                              .Pin(At::kTopLeft)
                              .OnClick({panel, &PaintPanel::ClosePaintPanel})
                              .GoesBack()
                              .Inactive();
    // The click comes after this function has returned, so the handler copies `panel` and `part`.
    // The part Body gives the button PaintBody and the caption key TuningBody, while the bare name
    // goes to OpenPaintColorPanel, so a part renamed here changes what that method receives.
    const auto addPart = [&](const std::string& part, std::string_view icon) {
        kinds.Button("Paint" + part, "Tuning" + part).WithIcon(icon).OnClick([panel, part] {
            panel->OpenPaintColorPanel(part);
        });
    };
    addPart("Body", "car");
    addPart("FBumper", "chevron-double-right");
    addPart("RBumper", "chevron-double-left");
    addPart("Window", "window-closed");
    Pane(ui.backgroundAppearanceDown->object)
        .Button("TunePaint", "TuningPaint")
        .WithIcon("spray")
        .OnClick({panel, &PaintPanel::OpenPaintPanel});
}

void AddColorPanel(const UiManager& ui, PaintPanel& panel) {
    const Pane side = Panel(ui.appearancePanel, "PaintColorPanel")
                          .Pin(At::kTopRight, {Theme::kMargin, kColorPanelTop})
                          .Width(kColorPanelWidth)
                          .Column()
                          .Fading();
    panel.paintColorPanel = side->Get<CanvasGroup>();
    const Pane heading = side.Group("Heading").Row();
    heading.RoundButton("BackButton", "arrow-left", Style::Plain, Theme::kTapSize)
        .OnClick({&panel, &PaintPanel::ClosePaintColorPanel})
        .GoesBack();
    heading.Label("Name", "TuningPaint").Grow().FontSize(Theme::kTitleText).Bold();

    panel.colorPicker = side.ColorField("ColorField", kFieldSize);
    panel.colorPicker->changed += {&panel, [&panel](Color) { panel.ColorUpdate(); }};
    Ref<Object> shadeRow;
    const Ref<Slider> shade = AddSliderRow(side, "Shade", {0, 1}, shadeRow);
    // AddSliderRow leaves its rows hidden. The panel gets no reference to this one, unlike the
    // three below, so it is shown here.
    shadeRow->SetActive(true);
    // Set before the handler is attached, so this first value does not call SetShade on the
    // picker.
    shade->SetValue(1);
    shade->changed +=
        {panel.colorPicker, [picker = panel.colorPicker](float value) { picker->SetShade(value); }};

    // Smoothness and metallic report to the same method, while the tint goes through ColorUpdate
    // as a picked colour does.
    const auto gloss = [&panel](float) { panel.UpdateBodyMaterialSliders(); };
    panel.smoothness = AddSliderRow(side, "Smoothness", kSmoothnessRange, panel.smoothnessSlider);
    panel.smoothness->changed += {&panel, gloss};
    panel.metallic = AddSliderRow(side, "Metallic", kMetallicRange, panel.metallicSlider);
    panel.metallic->changed += {&panel, gloss};
    panel.windowTint = AddSliderRow(side, "Tint", kTintRange, panel.windowTintSlider);
    panel.windowTint->changed += {&panel, [&panel](float) { panel.ColorUpdate(); }};

    const Pane buy =
        side.Button("BuyPaint", Style::Money).Text("0 $").OnClick({&panel, &PaintPanel::BuyColor});
    // One button is both what is pressed and what shows the price, so the two fields belong to the
    // same object.
    panel.priceBtn = buy;
    panel.paintPriceText = buy;
}

} // namespace

void AddCarPaint(RootCar& car, const Ref<MeshRenderer>& renderer, const CarLook& look,
                 TuningCar::PaintGroup group) {
    // AddTuning has to have run for this car, since it is what sets `tuningCar`.
    TuningCar& tuning = *car.tuningCar;
    const std::vector<MaterialPtr>& materials = renderer->model.materials;
    // Glass is registered before the check for paint, so a renderer with glass alone still adds
    // its windows. Several renderers of a car can share one glass material, and the second count
    // keeps it in the list once.
    if (std::ranges::count(materials, look.glass) > 0 && std::ranges::count(tuning.window, look.glass) == 0)
        tuning.window.push_back(look.glass);
    if (std::ranges::count(materials, look.paint) == 0) return;
    const Ref<PaintableModel> model = renderer->object->Add<PaintableModel>();
    model->renderer = renderer;
    model->paint = look.paint;
    // An object Hood on the car with id 1 gives PaintHood1. Painted objects of one car therefore
    // need different names, and renaming one changes its key.
    model->saveName = fmt::format("Paint{}{}", renderer->object->name, car.id);
    tuning.meshData[group].push_back(model);
}

void AddPaintScreen(const UiManager& ui, TuningManager& manager, Ref<AudioSource> sound) {
    const Ref<PaintPanel> panel = ui.appearancePanel->Add<PaintPanel>();
    AddPaintKinds(ui, panel);
    AddColorPanel(ui, *panel);
    // AddColorPanel creates the picker, so the manager's reference can only be taken after it.
    manager.colorPicker = panel->colorPicker;
    panel->audioSource = sound;
    panel->setupClip = Sounds::Clip(Sound::Fit);
    // Taking a strip of width w off the right side moves the middle of what is left by w / 2 to
    // the left. That is the shift here, with w being the colour panel and its margin.
    const Pane missing = Panel(ui.appearancePanel, "MissingPart")
                             .Pin(At::kCenter)
                             .Shift({-(kColorPanelWidth + Theme::kMargin) / 2, kMissingAbove})
                             .Width(kMissingWidth)
                             .Row();
    panel->missingPanel = missing->GetOrAdd<CanvasGroup>();
    panel->missingText = missing.Label("MissingPartText").Bold().Grow();
    missing.Untouchable().Inactive();
}
