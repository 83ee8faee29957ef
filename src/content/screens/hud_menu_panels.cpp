/*
 * Builds the dialogs for the tasks, the shop and the controls, and stores them in UiManager, whose
 * Status methods open and close them. AddHudDialog gives them one look and binds the close button.
 * The tasks and the controls are plain lists that AddLines makes from the tables below, so a new
 * entry needs no more than a new line there and its translations.
 */
#include "content/screens/hud.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"

namespace {

using Ui = Ref<UiManager>;

constexpr float kPanelWidth = 760;
constexpr float kRowHeight = 64;

// `key` and `hintKey` are translation keys, and `key` also names the card, so it should stay
// unique within a table. The views point to string literals, which live as long as the program.
struct Line {
    std::string_view icon, key, hintKey;
};

// What the factory is about, in the order a newcomer meets it.
constexpr std::array kTasks{
    Line{"walk", "TaskWalk", "TaskWalkHint"},
    Line{"car", "TaskBuild", "TaskBuildHint"},
    Line{"factory", "TaskFactory", "TaskFactoryHint"},
};

// Touches first, then the keys. Each icon is that of the button on the screen.
constexpr std::array kControls{
    Line{"cursor-move", "ControlMove", "ControlMoveHow"},
    Line{"run", "ControlSprint", "ControlSprintHow"},
    Line{"eye", "ControlLook", "ControlLookHow"},
    Line{"cursor-pointer", "ControlUse", "ControlUseHow"},
    Line{"chevron-double-up", "ControlJump", "ControlJumpHow"},
    Line{"chevron-double-down", "ControlCrouch", "ControlCrouchHow"},
    Line{"car", "ControlDrive", "ControlDriveHow"},
    Line{"settings", "ControlMenu", "ControlMenuHow"},
};

// The dialog brings its own "CloseButton" and content. The `close` actions capture the manager by
// value, because they are run long after the function that made them has returned.
Pane AddHudDialog(const Pane& hud, std::string name, std::string_view titleKey, Action close) {
    const Pane dialog = hud.Dialog(std::move(name), titleKey, kPanelWidth).Fading().CoversPlay();
    dialog.Part("CloseButton").OnClick(std::move(close));
    return dialog;
}

// Takes a span, so that tables of different lengths fit. The eight controls need 8 * 64 = 512 of
// height before the spacing, which is worth checking when a row is added.
void AddLines(const Pane& list, std::span<const Line> lines) {
    for (const Line& line : lines) {
        const Pane row = list.Card(std::string(line.key))
                             .Row()
                             .Height(kRowHeight)
                             .Padding({Theme::kPadding, 0})
                             .WithIcon(line.icon);
        row.Label("Name", line.key).Width(220).Align(TextAnchor::MiddleLeft).Bold();
        row.Label("How", line.hintKey).Grow().Align(TextAnchor::MiddleLeft).Quiet();
    }
}

void AddQuestPanel(const Pane& hud, Ui ui) {
    const Pane quest = AddHudDialog(hud, "QuestPanel", "Tasks", [ui] { ui->StatusQuest(false); });
    ui->questPanel = quest;
    AddLines(quest.Content().Column(8), kTasks);
}

void AddShopPanel(const Pane& hud, Ui ui, Ref<GameController> game) {
    const Pane shop = AddHudDialog(hud, "ShopPanel", "Shop", [ui] { ui->StatusShop(false); });
    ui->shopPanel = shop;
    const Pane offer =
        shop.Content().Card("MoneyOffer").Row().Height(96).Padding({Theme::kPadding, 0}).WithIcon("cash");
    offer.Label("Name", "MoneyForAnAd").Grow().Align(TextAnchor::MiddleLeft);
    // Gives the same reward as the HUD's "MoneyAdButton" and writes the same caption, also once
    // while the dialog is built. Change the two together.
    offer.Button("MoneyOfferButton", Style::Ad)
        .Text(fmt::format("+{} $", game->adMoney))
        .WithIcon("play-circle")
        .Width(220)
        .OnClick({game, &GameController::ShowHintReward});
}

// It is reached from the settings, which it covers, and it closes to the game.
void AddControlsPanel(const Pane& hud, Ui ui) {
    const Pane controls =
        AddHudDialog(hud, "SettingsControlPanel", "Controls", [ui] { ui->StatusSettingsControl(false); });
    ui->settingsControlPanel = controls;
    AddLines(controls.Content().Column(8), kControls);
}

} // namespace

void AddMenuPanels(const Pane& hud, Ui ui, Ref<GameController> game) {
    AddQuestPanel(hud, ui);
    AddShopPanel(hud, ui, game);
    AddControlsPanel(hud, ui);
}
