/*
 * Lays out a sample of the interface with fixed contents: controls on the left, a shop list on the
 * right, two round buttons in the corners and a dialog that starts hidden. BuildThemeSampler makes
 * a camera and hangs the screen on it, while AddThemeSampler puts the same screen under an object
 * that the caller has. Nothing here is tied to the state of a game, so the values and prices are
 * made up on the spot.
 */
#include "content/screens/theme_sampler.h"

#include "content/screens/pane.h"
#include "engine/render/camera.h"

namespace {

// Sliders and bars get a value part of the way along, so that both their filled and their empty
// parts show.
void AddControls(const Pane& panel) {
    panel.Title({}).Text("Controls");
    panel.Field("SwitchField", {}).Text("Toggle").Toggle("Toggle");
    panel.Field("SliderField", {}).Text("Slider").Slider("Slider").As<Slider>()->SetValue(0.6f);
    panel.Choice("Choice", {{"First", "OwnedUpgrade"}, {"Second", "EquippedUpgrade"}, {"Third", "MaxLevel"}});
    panel.ProgressBar("Progress").As<Slider>()->SetValue(0.4f);

    const Pane offers = panel.Group("Offers").Row().Even();
    offers.Button("MoneyButton", Style::Money).Text("1,000 $").WithIcon("cash");
    offers.Button("AdButton", Style::Ad).Text("2,000 $").WithIcon("play-circle");
    const Pane others = panel.Group("Others").Row().Even();
    others.Button("PlainButton").Text("Plain");
    others.Button("DangerButton", Style::Danger).Text("Danger");
    // Switched off to show how a button looks when it cannot be used.
    others.Button("DisabledButton").Text("Off").As<Button>()->SetInteractable(false);
}

void AddList(const Pane& panel) {
    panel.Title({}).Text("List");
    const Pane rows = panel.ScrollList("List").Content();
    for (int i = 1; i <= 8; ++i) {
        const Pane row = rows.ListRow(fmt::format("Row{}", i)).WithIcon("car");
        row.Label("Name", "MicrochipsStorage").Align(TextAnchor::MiddleLeft).Grow();
        row.PriceTag("Price").Text(fmt::format("{} $", i * 120));
        // Every row has a selection mark, but only the second shows it, so both looks can be
        // compared.
        row.Part("Selection")->SetActive(i == 2);
    }
}

} // namespace

void BuildThemeSampler() {
    const Ref<Object> camera = Object::Create("Camera");
    camera->Add<Camera>()->background = Palette::kMist;
    AddThemeSampler(*camera);
}

void AddThemeSampler(Object& parent) {
    const Pane screen = ScreenCanvas("Sampler", 0, parent);
    const Pane controls = Panel(screen, "Controls").Pin(At::kLeft).Width(600).Column();
    AddControls(controls);
    AddList(Panel(screen, "Shop").Pin(At::kRight, {130, 0}).Size({500, 600}).Column());
    screen.RoundButton("SettingsButton", "settings").Pin(At::kTopRight);
    screen.RoundButton("ActionButton", "wrench", Style::Primary, 96).Pin(At::kBottomRight);

    const Pane dialog = screen.Dialog("Dialog", "TaxiStart").Inactive();
    dialog.Content().Label("Message", "DealerCarTuningCar");
    dialog.Content().Button("OkButton", Style::Primary).Text("OK");
    // The handlers run long after this function has returned, so they hold their own copy of the
    // Pane and not a reference to the local one.
    for (const char* name : {"OkButton", "CloseButton"})
        dialog.Part(name).OnClick([dialog] { dialog->SetActive(false); });
    // The dialog is built before this button, because the handler needs it. Closing only
    // deactivates it, so it can be opened again and again.
    controls.Button("DialogButton", "TaxiStart", Style::Primary).OnClick([dialog] {
        dialog->SetActive(true);
    });
}
