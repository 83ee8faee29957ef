/*
 * Builds the HUD's canvas and its dialogs, and leaves the widgets that other code needs in the
 * fields of one UiManager. BuildHud makes the manager first and passes it to the helpers, which
 * read fields that earlier steps have set, so the order of its calls matters. Clicks go to
 * UiManager, which opens and closes panels, or to GameController, which acts on the game. HudKeys
 * does the same from the keyboard and the pad: it finds the button now on offer and runs its
 * click.
 */
#include "content/screens/hud.h"

#include "ads/placement/coffe_break_service.h"
#include "content/player/walking_controls.h"
#include "content/screens/money_counter.h"
#include "content/screens/pause_screen.h"
#include "content/screens/settings_screen.h"
#include "content/vehicles/driving_controls.h"
#include "engine/input/input.h"
#include "game/core/game_controller.h"
#include "game/core/hud/money_fly.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/menu/settings_controller.h"

namespace {

using Ui = Ref<UiManager>;

constexpr Vec2 kContextInset{Theme::kMargin, 256}; // above the buttons for jumping and crouching

// The keys that stand for the HUD's buttons, and the back key, which opens the settings. Play hears them only
// while nothing covers it (PlayCover), and what covers it takes the back key.
class HudKeys final : public Component {
public:
    explicit HudKeys(Ui ui) : ui_(ui) {}

private:
    // At most one action comes out of a frame. With Escape and E pressed together, the settings
    // open and no button is clicked.
    void OnFrame() override {
        if (Input::Pressed(Key::Escape) || Input::Pressed(Key::PadStart)) return ui_->StatusSettings(true);
        if (!(Input::Pressed(Key::E) || Input::Pressed(Key::PadWest))) return;
        // The order is the priority, and the first button that is both running and interactable
        // takes the key. With TakeButton and EnterExitButton both on offer, E takes the thing and
        // leaves the car alone. A new context button must be listed here as well as in
        // AddContextButtons, or the key won't reach it.
        for (const Ref<Button>& button : {ui_->setupBtn, ui_->takeBtn, ui_->actionBtn, ui_->enterExitBtn,
                                          ui_->detachBtn, ui_->wrenchBtn, ui_->dropBtn}) {
            if (button->Running() && button->Interactable()) return button->clicked();
        }
    }

    Ui ui_;
};

void AddContextButtons(const Pane& play, Ui ui) {
    const Pane row = play.Group("ContextButtons")
                         .Pin(At::kBottomRight, kContextInset)
                         .Row()
                         .Align(TextAnchor::MiddleRight);
    // Gives a Pane, which turns into the Ref type of the field it is assigned to. The buttons
    // start inactive, so the row is empty until something offers an action.
    const auto add = [&](std::string name, std::string_view icon, Style style) {
        return row.RoundButton(std::move(name), icon, style, kContextButtonSize).Inactive();
    };
    ui->dropBtn = add("DropButton", "arrow-down-bold", Style::Glass);
    ui->detachBtn = add("DetachButton", "arrow-expand-all", Style::Plain);
    ui->wrenchBtn = add("WrenchButton", "wrench", Style::Primary);
    ui->enterExitBtn = add("EnterExitButton", "car", Style::Primary);
    ui->actionBtn = add("ActionButton", "cursor-pointer", Style::Primary);
    ui->takeBtn = add("TakeButton", "arrow-up-bold", Style::Primary);
    ui->setupBtn = add("SetupButton", "check", Style::Money);
}

// The crosshair hangs under playerInput, so it goes away together with the walking controls, while
// the labels hang under the play panel and don't depend on them. playerInput must be set before
// this is called.
void AddSights(const Pane& play, Ui ui) {
    Pane(ui->playerInput)
        .Group("Crosshair")
        .Centered({10, 10})
        .Backed(Theme::Shape::Disc, kBlack.WithAlpha(0.35f))
        .Untouchable()
        .Group("Dot")
        .Centered({6, 6})
        .Backed(Theme::Shape::Disc, kWhite)
        .Untouchable();
    // This label and the next are 40 high with centres at 56 and 96 from the middle, so they meet
    // at 76 without overlapping.
    ui->descriptionText = play.Label("Description").Centered({700, 40}).Shift({0, -56}).FontSize(28).Bold();
    ui->capacityText = play.Label("Capacity").Centered({300, 40}).Shift({0, -96}).Bold();
    // Hidden by an alpha of 0 and not by being inactive: to show an error, its colour needs an
    // alpha as well as a text.
    ui->errorText = play.Label("Error")
                        .Pin(At::kTop, {0, 150})
                        .Size({900, 56})
                        .FontSize(Theme::kTitleText)
                        .Bold()
                        .Tinted(Palette::kDangerRed.WithAlpha(0));
}

// All of it hangs under carInput, which starts inactive, so neither the corner buttons nor the
// menu shows on foot.
void AddCarMenu(const Pane& carInput, Ui ui) {
    const Pane corner = carInput.Group("CarButtons").Pin(At::kTopRight, {Theme::kMargin, 180}).Row();
    ui->carTeleportBtn = corner.RoundButton("TeleportButton", "map-marker-radius", Style::Ad);
    corner.RoundButton("CarMenuButton", "dots-horizontal").OnClick({ui, &UiManager::StatusCarMenu});

    const Pane menu = Panel(carInput, "CarMenu")
                          .Pin(At::kTopRight, {kContextButtonSize + 2 * Theme::kMargin, 266})
                          .Width(360)
                          .Column()
                          .Fading();
    ui->carMenu = menu;
    // The click is bound in BuildHud, which has the GameController and looks this button up by
    // name. Rename it in both places.
    ui->carStateText = menu.Button("DriftModeButton").WithIcon("car");
    ui->deleteCarBtn = menu.Button("DeleteCarButton", "DeleteCar", Style::Danger).Inactive();
}

void AddCorners(const Pane& play, Ui ui, Ref<GameController> game) {
    ui->moneyText = AddMoneyCounter(play, "Money");
    const Pane buttons =
        play.Group("CornerButtons").Pin(At::kTopRight, {Theme::kMargin, kCornerButtonsInset}).Row();
    ui->buttonHintsAdd = buttons.RoundButton("HintButton", "lightbulb").Inactive();
    buttons.RoundButton("TasksButton", "clipboard-text").OnClick([ui] { ui->StatusQuest(true); });
    buttons.RoundButton("ShopButton", "cart").OnClick([ui] { ui->StatusShop(true); });
    // The sum is written once, while the HUD is built, so adMoney must be set before that; a later
    // change doesn't reach the caption. With adMoney at 500 it reads "+500 $".
    buttons.Button("MoneyAdButton", Style::Ad)
        .Text(fmt::format("+{} $", game->adMoney))
        .WithIcon("play-circle")
        .Height(kCornerButtonsHeight)
        .OnClick({game, &GameController::ShowHintReward});
    buttons.RoundButton("SettingsButton", "settings").OnClick([ui] { ui->StatusSettings(true); });
    ui->minimap = play.Group("Minimap").Pin(At::kTopLeft).Size({200, 200});
}

// Takes the settings screen that the main menu uses too, and adds what belongs to a running game:
// the way home and the list of controls. It counts on AddSettingsScreen giving parts named
// "CloseButton" and "Frame".
void AddSettings(const Pane& hud, Ui ui, Ref<GameController> game, Ref<Sun> sun) {
    const Pane settings = AddSettingsScreen(hud);
    settings.As<SettingsController>()->lightGame = sun;
    settings.Part("CloseButton").OnClick([ui] { ui->StatusSettings(false); });
    settings.Part("Frame")
        .RoundButton("MainMenuButton", "home", Style::Plain, Theme::kTapSize)
        .Pin(At::kTopLeft, Vec2(Theme::kGap))
        .OnClick({game, &GameController::OpenMainMenu});
    // Stands one gap to the right of the home button. With a gap of 16 and a tap size of 64, that
    // one spans 16 to 80 and this one starts at 96.
    settings.Part("Frame")
        .RoundButton("ControlsButton", "gamepad-variant", Style::Plain, Theme::kTapSize)
        .Pin(At::kTopLeft, {2 * Theme::kGap + Theme::kTapSize, Theme::kGap})
        .OnClick([ui] { ui->StatusSettingsControl(true); });
    ui->settingsPanel = settings;
}

// Needs carInput, under which it makes the still empty group for the driving buttons. BuildHud
// fills that group afterwards through the service's drivingButtons.
Ref<CoffeBreakService> AddCoffeeBreak(const Pane& hud, Ui ui) {
    const Pane label = Panel(hud, "CoffeeBreakWarning")
                           .Pin(At::kTop)
                           .Height(64)
                           .Row()
                           .Padding({Theme::kPadding, 0})
                           .WithIcon("coffee")
                           .Inactive();
    const Ref<CoffeeBreakWarnView> view = label->Add<CoffeeBreakWarnView>();
    view->mesage = label;
    view->hideYOffset = 100;
    view->showYOffset = -76;
    label.Untouchable();

    const Ref<CoffeBreakService> service = Object::Create("CoffeeBreak")->Add<CoffeBreakService>();
    service->warnView = view;
    service->drivingButtons = Pane(ui->carInput).Group("DrivingButtons").Stretch();
    return service;
}

void BuildMoneyFly(Object& root) {
    const Ref<Label> text = Pane(root).Centered({400, 70}).Label("Text").Stretch().FontSize(52).Bold();
    root.Add<MoneyFly>()->text = text;
}

} // namespace

Ref<UiManager> BuildHud(Ref<GameController> game, Ref<Sun> sun) {
    const Pane hud = ScreenCanvas("Hud");
    const Ui ui = hud->Add<UiManager>();
    // The manager's button fields are still empty here. That does no harm, as HudKeys reads them
    // when a key is pressed, but AddContextButtons must have run by then.
    hud->Add<HudKeys>(ui);

    const Pane play = hud.Group("PlayPanel").Stretch();
    ui->playPanel = play;
    ui->touchpad = BuildLookPad();
    ui->playerInput = play.Group("PlayerInput").Stretch();
    AddWalkingControls(ui->playerInput);
    // Part looks below the direct children too: the button is made under playerInput by the call
    // above, and must exist before it is looked up.
    ui->crouchBtn = play.Part("CrouchButton");
    ui->carInput = play.Group("CarInput").Stretch().Inactive();
    game->coffeeBreakService = AddCoffeeBreak(hud, ui);
    AddDrivingControls(game->coffeeBreakService->drivingButtons);
    AddSights(play, ui);
    AddContextButtons(play, ui);
    AddCarMenu(ui->carInput, ui);
    play.Part("DriftModeButton").OnClick({game, &GameController::ChangeState});
    AddCorners(play, ui, game);
    ui->sprayPanel = play.Group("SprayPanel").Stretch().Inactive();
    ui->colorPickerPanel = play.Group("ColorPickerPanel").Stretch().Inactive();

    AddFactoryPanels(hud, ui);
    AddTuningPanel(hud, ui);
    // The settings come before the menu panels, because the list of controls is opened from them
    // and has to lie over them.
    AddSettings(hud, ui, game, sun);
    AddMenuPanels(hud, ui, game);
    AddPauseScreen(hud);
    // Hangs from the canvas's parent and not from the HUD, so it also covers what lies outside the
    // safe area.
    ui->mainDimmed = Pane(hud->Parent()).Group("MainDimmed").Stretch().Tinted(kBlack).Fading();
    game->moneyFly = Template::Make("MoneyFly", BuildMoneyFly);
    return ui;
}
