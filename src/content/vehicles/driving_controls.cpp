/*
 * Builds the touch controls for driving: three pedals in the bottom right corner and two ways of
 * steering in the bottom left. Pedals and arrows come from AddPedal, which binds a button to a
 * control by name. The arrows and the wheel take up the same corner, so the wheel starts inactive,
 * and TouchSteeringSwitch is given both.
 */
#include "content/vehicles/driving_controls.h"

#include "kits/touch/action_button.h"
#include "kits/vehicle/driver_input.h"
#include "kits/vehicle/touch_driving.h"

namespace {

using Theme::Shape;

constexpr float kArrowSize = 132, kWheelSize = 250;
constexpr Vec2 kInset{36, 30};

Pane AddPedal(const Pane& parent, std::string name, std::string_view control, Vec2 size, Shape shape) {
    const Pane pedal = parent.Group(std::move(name)).Size(size).Backed(shape, kWhite);
    const Color idle = Theme::ColorsOf(Style::Glass).face;
    pedal->Add<ActionButton>(std::string(control));
    pedal->Add<Control>()->tints = {idle, idle, Palette::kSafetyYellow.WithAlpha(0.75f), idle};
    return pedal;
}

// Ribs are 8 thick and 19 apart, which leaves gaps of 11. Four of them sit 14, 33, 52 and 71 from
// the centre, and the last ends at 75, inside the gas pedal's half height of 95.
void AddTread(const Pane& pedal, int ribs, float width) {
    for (int i = 0; i < ribs; ++i)
        pedal.Group("Rib")
            .Centered({width, 8})
            .Shift({0, -14 - 19.f * float(i)})
            .Backed(Shape::Pill, kWhite.WithAlpha(0.45f));
}

void AddPedals(const Pane& area) {
    // The offsets leave 22 between neighbours: 138 is the gas pedal's width of 116 plus 22, and
    // 300 is 138 plus the brake's 140 plus 22. Changing a width means moving everything to the
    // left of it.
    const Pane gas = AddPedal(area, "GasPedal", DrivingControl::kGas, {116, 190}, Shape::Card)
                         .Pin(At::kBottomRight, kInset);
    gas.Icon("Icon", "chevron-double-up", 64).Pin(At::kTop, {0, 16});
    AddTread(gas, 4, 68);
    const Pane brake = AddPedal(area, "BrakePedal", DrivingControl::kBrake, {140, 124}, Shape::Card)
                           .Pin(At::kBottomRight, kInset + Vec2(138, 0));
    brake.Icon("Icon", "chevron-down", 60).Pin(At::kTop, {0, 4});
    AddTread(brake, 2, 90);
    const Pane handbrake =
        AddPedal(area, "HandbrakeButton", DrivingControl::kHandbrake, Vec2(92), Shape::Disc)
            .Pin(At::kBottomRight, kInset + Vec2(300, 0));
    handbrake.Icon("Icon", "parking", 48).Centered();
}

Pane AddArrows(const Pane& area) {
    const Pane arrows = area.Group("SteeringArrows").Pin(At::kBottomLeft, kInset).Row(24);
    AddPedal(arrows, "SteerLeft", DrivingControl::kSteerLeft, Vec2(kArrowSize), Shape::Disc)
        .Icon("Icon", "chevron-left", 92)
        .Centered();
    AddPedal(arrows, "SteerRight", DrivingControl::kSteerRight, Vec2(kArrowSize), Shape::Disc)
        .Icon("Icon", "chevron-right", 92)
        .Centered();
    return arrows;
}

Pane AddWheel(const Pane& area) {
    const Pane wheel = area.Group("SteeringWheelControl").Pin(At::kBottomLeft, kInset).Size(Vec2(kWheelSize));
    wheel.Backed(Shape::Disc, Theme::ColorsOf(Style::Glass).face);
    // Spokes, boss and mark are children of the rim, the part given to TouchWheel, so they move
    // with it while the disc behind belongs to the outer pane.
    const Pane rim = wheel.Group("Rim").Stretch().Backed(Shape::Ring, kWhite);
    rim.Group("Spokes").Centered({kWheelSize - 12, 22}).Backed(Shape::Pill, kWhite);
    rim.Group("Spoke").Pin(At::kBottom, {0, 6}).Size({22, kWheelSize / 2}).Backed(Shape::Pill, kWhite);
    rim.Group("Boss").Centered(Vec2(76)).Backed(Shape::Disc, kWhite);
    rim.Group("Mark").Pin(At::kTop, {0, 0}).Size({16, 26}).Backed(Shape::Pill, Palette::kSafetyYellow);
    wheel->Add<TouchWheel>()->rim = rim;
    return wheel.Inactive();
}

} // namespace

void AddDrivingControls(const Pane& area) {
    AddPedals(area);
    const Pane arrows = AddArrows(area), wheel = AddWheel(area);
    const auto steering = area->Add<TouchSteeringSwitch>();
    steering->buttons = arrows;
    steering->wheel = wheel;
}
