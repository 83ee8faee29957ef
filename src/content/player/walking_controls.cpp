/*
 * Builds the touch controls in three screen layers: the underwater tint lowest, the look pad over
 * it, and the stick and buttons on top, where they get a touch before the pad does. Buttons are
 * tied to the game by action name alone. Those that are of use only at times are made hidden and
 * handed to PlayerButtons, which holds the references to show them.
 */
#include "content/player/walking_controls.h"

#include "game/player/controller/input_action_names.h"
#include "game/player/controller/player_buttons.h"
#include "kits/touch/action_button.h"
#include "kits/touch/joystick.h"
#include "kits/touch/look_pad.h"

namespace Names = Trekline::InputActionNames;

namespace {

constexpr int kTintOrder = -30, kLookPadOrder = -20, kControlsOrder = -10;
constexpr float kStickSize = 190, kKnobSize = 84;

// The pane is returned unplaced, so each caller pins it where it belongs.
Pane HoldButton(const Pane& parent, std::string name, std::string_view icon, std::string_view action,
                float size, Style style = Style::Glass) {
    const Pane button = parent.RoundButton(std::move(name), icon, style, size);
    button->Add<ActionButton>(std::string(action));
    return button;
}

} // namespace

Pane BuildLookPad() {
    const Pane pad = Pane(ScreenCanvas("LookCanvas", kLookPadOrder)->Parent()).Group("LookPad").Stretch();
    pad->Add<LookPad>();
    return pad;
}

void AddWalkingControls(const Pane& controls) {
    // The area that takes the touch is larger than the stick drawn in it: 330 by 310 units, with a
    // disc of 190 in the middle.
    const Pane area = controls.Group("Joystick").Pin(At::kBottomLeft, {}).Size({330, 310});
    const Pane base = area.Group("StickBase")
                          .Centered(Vec2(kStickSize))
                          .Backed(Theme::Shape::Disc, Theme::ColorsOf(Style::Glass).face);
    base.Group("StickRim").Stretch().Backed(Theme::Shape::Ring, kWhite.WithAlpha(0.35f));
    const auto stick = area->Add<Joystick>();
    stick->base = base;
    stick->knob =
        base.Group("StickKnob").Centered(Vec2(kKnobSize)).Backed(Theme::Shape::Disc, kWhite.WithAlpha(0.85f));

    // Shares the corner with the buttons of BuildPlayerCanvas, which are on another canvas. This
    // one reaches 24 + 76 = 100 units up and the interact button starts at 126, so move them with
    // each other in mind.
    HoldButton(controls, "CrouchButton", "chevron-double-down", Names::Crouch, 76)
        .Pin(At::kBottomRight, {156, 24});
}

void BuildPlayerCanvas(Object& root) {
    const Pane canvas = ScreenCanvas("PlayerButtons", kControlsOrder, root);
    HoldButton(canvas, "JumpButton", "chevron-double-up", Names::Jump, 104).Pin(At::kBottomRight, {32, 40});
    HoldButton(canvas, "SprintButton", "run", Names::Sprint, 76).Pin(At::kBottomRight, {32, 150});

    const auto buttons = root.Add<Trekline::PlayerButtons>();
    buttons->interactButton =
        HoldButton(canvas, "InteractButton", "hand-pointing-right", Names::Interact, 96, Style::Primary)
            .Pin(At::kBottomRight, {140, 126})
            .Inactive();
    // At 316 units up, the row clears the joystick's area, which ends at 310.
    const Pane lean = canvas.Group("LeanButtons").Pin(At::kBottomLeft, {96, 316}).Row().Inactive();
    HoldButton(lean, "LeanLeftButton", "undo", Names::LeanLeft, Theme::kTapSize);
    HoldButton(lean, "LeanRightButton", "redo", Names::LeanRight, Theme::kTapSize);
    buttons->leanButtons = lean;

    const Pane tint =
        Pane(ScreenCanvas("Underwater", kTintOrder, root)->Parent()).Group("UnderwaterTint").Stretch();
    tint->Add<Image>(Palette::kWater.Shaded(0.6f).WithAlpha(0.55f));
    // It covers the whole screen, so it must let touches through.
    buttons->underwaterTint = tint.Untouchable().Inactive();
}
