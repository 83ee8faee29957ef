/*
 * Builds the panels for selling a car, charging a bot, upgrading the line and welding, and stores
 * their widgets in UiManager. The first three share AddZonePanel, which gives them a title and a
 * close button that calls the manager back; welding has a full-screen group of its own. Prices,
 * pictures and levels are left blank, and the buttons that pay, upgrade or weld get no click here:
 * whoever uses the fields supplies both.
 */
#include "ads/placement/rewarder_icon_hider.h"
#include "content/screens/hud.h"
#include "game/core/hud/ui_manager.h"

namespace {

using Ui = Ref<UiManager>;

constexpr float kCarPictureHeight = 56;

// A zone opens it while the player can still walk away, so it dims nothing, and it leaves the buttons in the
// corner free, as a small one does in the middle of the screen.
Pane AddZonePanel(const Pane& hud, std::string name, std::string_view titleKey, float width, Action close) {
    const Pane panel = Panel(hud, std::move(name)).Centered({width, 0}).Column().Fading().CoversPlay(true);
    panel.Title(titleKey).Height(Theme::kTapSize - Theme::kGap);
    // HudKeys doesn't hear the back key while the panel covers play, so GoesBack lets this button
    // answer it.
    panel.RoundButton("CloseButton", "close", Style::Plain, Theme::kTapSize)
        .Pin(At::kTopRight, Vec2(Theme::kGap))
        .OnClick(std::move(close))
        .GoesBack();
    return panel;
}

// With no key the button has no caption yet, which suits a price that is filled in later.
Pane AddAdButton(const Pane& row, std::string name, std::string_view key = {}) {
    const Pane button = row.Button(std::move(name), key, Style::Ad).WithIcon("play-circle");
    // WithIcon has to come first, as it makes the part "Icon" that is looked up here.
    button->Add<RewarderIconHider>()->rewardIcon = button.Part("Icon");
    return button;
}

void AddSalePanel(const Pane& hud, Ui ui) {
    const Pane sale = AddZonePanel(hud, "CarSalePanel", "SellCar", 560, [ui] { ui->StatusCarSale(false); });
    ui->carSalePanel = sale;
    ui->carIcon = sale.Picture("CarIcon").Height(160);
    const Pane offers = sale.Group("Offers").Row().Even();
    // Each button is stored twice below, once to be clicked and once as the text that shows its
    // price, so both fields of a pair lead to one object.
    const Pane plain = offers.Button("SaleButton", Style::Money).WithIcon("cash"),
               doubled = AddAdButton(offers, "SaleAdButton");
    ui->saleBtn = plain;
    ui->priceSaleText = plain;
    ui->saleBtnAd = doubled;
    ui->priceSaleAdText = doubled;
}

void AddChargePanel(const Pane& hud, Ui ui) {
    const Pane charge =
        AddZonePanel(hud, "BotChargePanel", "ChargeBot", 620, [ui] { ui->StatusBotCharge(false); });
    ui->botChargePanel = charge;
    charge.Icon("Battery", "battery-charging", 96).Tinted(Palette::kSafetyYellow);
    const Pane offers = charge.Group("Offers").Row().Even();
    const Pane paid = offers.Button("ChargeButton", Style::Money).WithIcon("cash");
    ui->chargeMoneyBtn = paid;
    ui->moneyBotChargeText = paid;
    // Has a fixed caption and so no text field, unlike the paid button beside it, whose price
    // changes.
    ui->chargeAdBtn = AddAdButton(offers, "ChargeAdButton", "ChargeForGood");
}

// A row with a caption and a button. Gives its middle.
Pane AddTrack(const Pane& panel, std::string_view key, std::string_view icon, Ref<Button>& button,
              Ref<Label>& price) {
    // `button` and `price` are the manager's own fields, passed by reference and filled before the
    // return. The key names the card, its caption and its button: "UpgradeCar" gives
    // "UpgradeCarButton". The middle grows into what the fixed widths leave, which in a panel 820
    // wide is less than 820 - 170 - 210 = 440, as the icon and the paddings take their share.
    const Pane row = panel.Card(std::string(key)).Row().Padding({Theme::kGap, 4}).WithIcon(icon);
    row.Label("Name", key).Width(170).Align(TextAnchor::MiddleLeft);
    const Pane middle = row.Group("Middle").Grow().Row();
    const Pane buy = row.Button(std::string(key) + "Button", Style::Money).Width(210);
    button = buy;
    price = buy;
    return middle;
}

void AddCarOffer(const Pane& row, std::string name, Ref<Image>& picture, Ref<Label>& income) {
    const Pane offer = row.Group(std::move(name)).Grow().Column(0);
    picture = offer.Picture("Picture").Height(kCarPictureHeight);
    income = offer.Label("Income").FontSize(Theme::kSmallText).Tinted(Palette::kMoneyText);
}

// The Pin and Column after AddZonePanel replace the centring and the spacing set there. The panel
// starts at 92 + 72 = 164 plus a gap from the top, just below the corner buttons.
void AddUpgradePanel(const Pane& hud, Ui ui) {
    // Too tall for the middle of a wide screen.
    const Pane panel = AddZonePanel(hud, "ConveyorUpgradePanel", "LineUpgrades", 820,
                                    [ui] { ui->StatusConveyorUpgrade(false); })
                           .Pin(At::kTop, {0, kCornerButtonsInset + kCornerButtonsHeight + Theme::kGap})
                           .Column(8);
    ui->conveyorUpgradePanel = panel;
    // This track shows the present car, an arrow and the next car in its middle; the four after it
    // show a level bar there.
    const Pane cars = AddTrack(panel, "UpgradeCar", "car", ui->carUpgradeBtn, ui->carUpgradeText);
    AddCarOffer(cars, "CurrentCar", ui->currentCar, ui->currentCarIncomeText);
    cars.Icon("Arrow", "chevron-right");
    AddCarOffer(cars, "NextCar", ui->nextCar, ui->nextCarIncomeText);

    ui->botUpgradeSlider =
        AddTrack(panel, "UpgradeBots", "battery-charging", ui->botUpgradeBtn, ui->botUpgradeText)
            .ProgressBar("Level")
            .Grow();
    ui->parkingUpgradeSlider =
        AddTrack(panel, "UpgradeParking", "parking", ui->parkingUpgradeBtn, ui->parkingUpgradeText)
            .ProgressBar("Level")
            .Grow();
    ui->storageUpgradeSlider =
        AddTrack(panel, "UpgradeStorage", "package-variant", ui->storageUpgradeBtn, ui->storageUpgradeText)
            .ProgressBar("Level")
            .Grow();
    ui->incomeUpgradeSlider =
        AddTrack(panel, "UpgradeIncome", "trending-up", ui->incomeUpgradeBtn, ui->incomeUpgradeText)
            .ProgressBar("Level")
            .Grow();
}

// Not a zone panel: it fills the screen and has no title. Both buttons are handed over without a
// click, and the exit one also answers the back key.
void AddWeldingPanel(const Pane& hud, Ui ui) {
    const Pane welding = hud.Group("WeldingPanel").Stretch().Fading().CoversPlay();
    ui->weldingPanel = welding;
    ui->weldingBtn =
        welding.RoundButton("WeldButton", "flash", Style::Primary, 140).Pin(At::kBottomRight, {60, 60});
    ui->exitWeldingBtn =
        welding.RoundButton("ExitWeldingButton", "close").Pin(At::kBottomLeft, {60, 60}).GoesBack();
}

} // namespace

void AddFactoryPanels(const Pane& hud, Ui ui) {
    AddSalePanel(hud, ui);
    AddChargePanel(hud, ui);
    AddUpgradePanel(hud, ui);
    AddWeldingPanel(hud, ui);
}
