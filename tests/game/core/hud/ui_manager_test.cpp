#include "game/core/hud/ui_manager.h"

#include "ads/placement/jep_ads.h"
#include "ads/waterfall/waterfall_controller.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/root_car.h"
#include "kits/translation/translations.h"
#include "outside/mediation/mediation.h"
#include "outside/service.h"
#include "support/day_test.h"

namespace {

class UiManagerTest : public DayTest {
protected:
    static RootCar& Car() { return *Links().gameController->firstCar; }

    void GetIn() {
        StandAt(Car().object, {-1.6f, 0, 0});
        if (!Car().carConstructor->driverDoor->IsOpen()) Car().carConstructor->driverDoor->DoorStatus();
        for (int impatience = 0; impatience < 3 && !Links().playerRoot->inCar; ++impatience, Play(0.5))
            Car().carEnterExit->StatusCarEnter();
        ASSERT_TRUE(Links().playerRoot->inCar);
    }

    void GetOut() {
        Tap("EnterExitButton");
        EXPECT_FALSE(WidgetNamed("EnterExitButton").object) << "a second tap is not offered";
        ASSERT_TRUE(
            PlayUntil([] { return !Links().playerRoot->inCar && !Links().playerRoot->inCarTransfer; }));
    }
};

// The teleport does nothing for a car that is not ready to move, so it is not offered in one.
TEST_F(UiManagerTest, TheTeleportIsOfferedAtTheWheelOnlyOfACarReadyToMove) {
    ContinueIntoTheDay();
    QueueKey(Key::Z);
    Play(1);
    GetIn();
    EXPECT_TRUE(WidgetNamed("TeleportButton").tappable);
    GetOut();

    Car().SetReadyCarState(false);
    GetIn();
    EXPECT_FALSE(WidgetNamed("TeleportButton").object);
    EXPECT_TRUE(WidgetNamed("EnterExitButton").tappable);

    // Getting in decides it: the tuning screen, come and gone, leaves it as it was.
    Car().SetReadyCarState(true);
    Links().uiManager->StatusTuningPanel(true);
    Play(0.5);
    Links().uiManager->StatusTuningPanel(false);
    Play(0.5);
    EXPECT_TRUE(WidgetNamed("EnterExitButton").tappable);
    EXPECT_FALSE(WidgetNamed("TeleportButton").object);
}

// One at a time, for a second and a half; what it does not know shows nothing and holds nothing up.
TEST_F(UiManagerTest, AnErrorShowsAloneForAMomentInThePlayersLanguage) {
    ContinueIntoTheDay();
    UiManager& ui = *Links().uiManager;
    const auto shown = [&ui] { return ui.errorText->color.a == 1 ? ui.errorText->Text() : std::string(); };
    ui.ShowErrorMessage("NoSuchError");
    EXPECT_EQ(shown(), "");
    ui.ShowErrorMessage("GarageBusy");
    EXPECT_EQ(shown(), "Clear Garage");
    Play(1);
    ui.ShowErrorMessage("SeatTaxi");
    EXPECT_EQ(shown(), "Clear Garage");
    Play(0.6);
    EXPECT_EQ(shown(), "");

    Translations::SetLanguage(Translations::kRussian);
    ui.ShowErrorMessage("SeatTaxi");
    EXPECT_EQ(shown(), "Сначала установите пассажирское сиденье");
    Play(1.6);
    ui.ShowErrorMessage("GarageBusy");
    EXPECT_EQ(shown(), "Освободите гараж");
}

// With ads, after the interstitial that may come with the way in.
class HudBannerTest : public GameTest {
protected:
    static bool BannerShown() { return static_cast<bool>(WidgetNamed("Banner").object); }
};

// The ads may bring a banner back at any time; while a panel is open it goes again at once.
TEST_F(HudBannerTest, WhileAPanelIsOpenTheBannerIsKeptHidden) {
    ContinueIntoTheDay();
    ASSERT_TRUE(PlayUntil(&BannerShown, 30));
    UiManager& ui = *Linker::instance()->uiManager;
    ui.StatusCarSale(true);
    Frames();
    EXPECT_FALSE(BannerShown());
    Service<Mediation>().ShowBanner(JEPAds::JepController()->WinningBannerUnitId());
    Frames(2);
    EXPECT_FALSE(BannerShown());
    ui.StatusCarSale(false);
    EXPECT_TRUE(PlayUntil(&BannerShown, 5));
}

// As after a purchase: the banner that a panel hid stays away from then on, as after a relaunch.
TEST_F(HudBannerTest, NoAdsSwitchedOnWhilePlayingKeepsTheBannerAway) {
    ContinueIntoTheDay();
    ASSERT_TRUE(PlayUntil(&BannerShown, 30));
    Device::Profile().noAds = true;
    Tap("SettingsButton");
    Play(1);
    EXPECT_FALSE(BannerShown());
    Tap("CloseButton");
    EXPECT_FALSE(PlayUntil(&BannerShown, 30));
}

// The tasks, the shop and the controls open over the game and keep the banner away until they close. The
// controls are reached from the settings, which they take the place of, and close to the game.
TEST_F(HudBannerTest, TheTasksTheShopAndTheControlsOpenOverTheGameAndCloseToIt) {
    ContinueIntoTheDay();
    ASSERT_TRUE(PlayUntil(&BannerShown, 30));
    UiManager& ui = *Linker::instance()->uiManager;
    const std::vector<std::pair<std::vector<std::string_view>, Ref<CanvasGroup>>> cases{
        {{"TasksButton"}, ui.questPanel},
        {{"ShopButton"}, ui.shopPanel},
        {{"SettingsButton", "ControlsButton"}, ui.settingsControlPanel},
    };
    for (const auto& [taps, panel] : cases) {
        for (const std::string_view tap : taps) Tap(tap);
        Play(0.5);
        EXPECT_TRUE(panel->interactable) << panel->object->name;
        EXPECT_EQ(panel->alpha, 1);
        EXPECT_FALSE(BannerShown());
        EXPECT_FALSE(ui.settingsPanel->interactable);
        EXPECT_EQ(ui.settingsPanel->alpha, 0);

        Tap("CloseButton");
        Play(0.5);
        EXPECT_FALSE(panel->interactable);
        EXPECT_EQ(panel->alpha, 0);
        EXPECT_TRUE(PlayUntil(&BannerShown, 5));
        EXPECT_TRUE(WidgetNamed("SettingsButton").tappable);
    }
}

} // namespace
