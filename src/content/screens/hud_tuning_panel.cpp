/*
 * Builds the tuning screen: the choice of a mode, a group each for performance and appearance, a
 * money counter and a set of inactive markers. The markers hold no widgets and stand for the
 * places where panels and money rest when open, closed or moved. Buttons call UiManager to go from
 * the mode choice to a group and back, while the contents of the sliding panels are left to other
 * code.
 */
#include "content/screens/hud.h"
#include "content/screens/money_counter.h"
#include "game/core/hud/ui_manager.h"

namespace {

constexpr Vec2 kBottomSize{1240, 150},
    kSideSize{400, 480}; // the bottom one as wide as the narrowest screen allows
constexpr float kOffScreen = 600;

// Starts out of sight: at 600 below the edge, a panel 150 high has its top 450 under the screen.
Pane AddBottomPanel(const Pane& parent, std::string name) {
    return Panel(parent, std::move(name)).Pin(At::kBottom, {0, -kOffScreen}).Size(kBottomSize).Row().Even();
}

} // namespace

void AddTuningPanel(const Pane& hud, Ref<UiManager> ui) {
    const Pane tuning = hud.Group("TuningPanel").Stretch().Fading().CoversPlay();
    ui->tuningPanel = tuning;
    const auto marker = [&](std::string name, Vec2 at, Vec2 inset) {
        return tuning.Group(std::move(name)).Pin(at, inset).Inactive();
    };
    ui->exampleDownPanel = marker("BottomOpen", At::kBottom, Vec2(Theme::kMargin));
    ui->exampleDownClosePanel = marker("BottomClosed", At::kBottom, {0, -kOffScreen});
    ui->exampleRightPanelPerformance = marker("SideOpen", At::kTopRight, Vec2(Theme::kMargin));
    // The side panel's own width is added to the distance: -600 - 400 = -1000.
    ui->exampleRightPanelPerformanceClose =
        marker("SideClosed", At::kTopRight, {-kOffScreen - kSideSize.x, Theme::kMargin});
    ui->moneyBackDefault = marker("MoneyInCorner", At::kTopRight, Vec2(Theme::kMargin));
    // Clears the open side panel, which takes one margin and 400 of width, and leaves another
    // margin between them.
    ui->moneyBackMoved =
        marker("MoneyBesideSide", At::kTopRight, {kSideSize.x + 2 * Theme::kMargin, Theme::kMargin});

    const Pane money = AddMoneyCounter(tuning, "TuningMoney");
    ui->backTuningMoney = money;
    ui->tuningMoneyText = money;
    // Shares its corner with the back buttons of the two groups below, which start inactive.
    ui->exitTuningBtn = tuning.RoundButton("ExitTuningButton", "close").Pin(At::kTopLeft).GoesBack();

    // The second Pin replaces the one off the screen, so the mode choice is in view from the
    // start.
    const Pane modes = AddBottomPanel(tuning, "SelectMode").Pin(At::kBottom);
    ui->selectMode = modes;
    modes.Button("PerformanceButton", "TuningPerformance")
        .WithIcon("speedometer")
        .OnClick({ui, &UiManager::OpenUpgradePerformancePanel});
    modes.Button("AppearanceButton", "TuningAppearance")
        .WithIcon("format-paint")
        .OnClick({ui, &UiManager::OpenUpgradeAppearancePanel});

    const Pane performance = tuning.Group("PerformancePanel").Stretch().Inactive();
    ui->performancePanel = performance;
    ui->backgroundPerformanceDown = AddBottomPanel(performance, "PerformanceKinds");
    ui->backgroundPerformance =
        Panel(performance, "PerformanceLevels").Pin(At::kTopRight).Size(kSideSize).Column().Inactive();
    performance.RoundButton("PerformanceBackButton", "arrow-left")
        .Pin(At::kTopLeft)
        .OnClick({ui, &UiManager::OpenSelectMode})
        .GoesBack();

    const Pane appearance = tuning.Group("AppearancePanel").Stretch().Inactive();
    ui->appearancePanel = appearance;
    ui->backgroundAppearanceDown = AddBottomPanel(appearance, "AppearanceKinds");
    // Lies in the same place as "AppearanceKinds", so it starts inactive.
    ui->backgroundPaintDown = AddBottomPanel(appearance, "Paints").Inactive();
    ui->appearanceExitBtn = appearance.RoundButton("AppearanceBackButton", "arrow-left")
                                .Pin(At::kTopLeft)
                                .OnClick({ui, &UiManager::OpenSelectMode})
                                .GoesBack();
}
