/*
 * Builds the main menu on a canvas of its own, with MainMenuController holding the widgets and
 * taking most of the clicks. The buttons of the left panel continue the game or open one of the
 * popups, which are built here once and then shown and hidden by the controller. The dimmer and
 * the loading screen hang from the canvas's parent, so they reach over the whole display. The
 * settings screen is the one the HUD uses, closed here through the menu.
 */
#include "content/screens/main_menu_screen.h"

#include "content/screens/money_counter.h"
#include "content/screens/settings_screen.h"
#include "engine/device/device.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/ui/link_buttons.h"
#include "framework/core/ui/quit_menu.h"
#include "framework/services/devmenu/hidden_information.h"
#include "game/core/menu/loading.h"
#include "game/core/menu/main_menu_controller.h"
#include "game/core/menu/menu_widgets.h"
#include "game/core/menu/settings_controller.h"
#include "kits/translation/translations.h"

namespace {

using Menu = Ref<MainMenuController>;

// The question is put in the game's language, which the framework's tables know nothing of.
void AddQuitQuestion(Object& object) {
    const Ref<ZEB::QuitMenu> question = object.Add<ZEB::QuitMenu>();
    // Reads the key anew at each call, so the question follows the language.
    const auto translate = [question] {
        question->defaultMessage = Translations::Get(question->localizationKey);
    };
    Translations::LanguageChanged() += {question, translate};
    // The event tells of later changes alone, so the first text has to be set by hand.
    translate();
}

void AddButtons(const Pane& screen, Menu menu) {
    const Pane column = Panel(screen, "Menu").Pin(At::kLeft, {48, 0}).Width(420).Column().Padding({32, 32});
    // Text takes the words as they are, with colour tags, while the captions below are given as
    // translation keys.
    column.Label("Name").Text("GEAR<color=yellow>YARD</color>").FontSize(62).Bold();
    column.Label("Tagline", "Tagline").Quiet().Height(40).Align(TextAnchor::UpperCenter);
    column.Button("ContinueButton", "Continue", Style::Primary)
        .Height(80)
        .WithIcon("play")
        .OnClick({menu, &MainMenuController::ContinueGame});
    // Starts nothing yet: it opens the question from AddNewGameQuestion, whose "StartOverButton"
    // is what calls NewGameStart.
    column.Button("NewGameButton", "NewGame")
        .WithIcon("refresh")
        .OnClick({menu, &MainMenuController::StartNewGamePopup});
    column.Button("SettingsButton", "Settings").WithIcon("settings").OnClick([menu] {
        menu->SettingStatus(true);
    });
    column.Button("LinksButton", "Links").WithIcon("link-variant").OnClick([menu] {
        menu->LinkOpenPopupStatus(true);
    });
}

Pane AddNewGameQuestion(const Pane& screen, Menu menu) {
    const Pane dialog = screen.Dialog("NewGamePopup", "NewGame").Fading().CoversPlay();
    // Shared by the cross and the "KeepButton", so it is copied into both and must not be moved
    // into the first.
    const Action close = [menu] { menu->NewGamePopupStatus(false); };
    dialog.Part("CloseButton").OnClick(close);
    dialog.Content().Label("Message", "NewGameWarning");
    const Pane buttons = dialog.Content().Group("Buttons").Row().Even();
    buttons.Button("KeepButton", "Cancel").OnClick(close);
    buttons.Button("StartOverButton", "StartOver", Style::Danger)
        .OnClick({menu, &MainMenuController::NewGameStart});
    return dialog;
}

// A link that has no address is left out.
Pane AddLinks(const Pane& screen, Menu menu) {
    // Both addresses must be set before the buttons are made, since each button's SetActive looks
    // at them once. An address that arrives later would not bring its button back.
    menu->chatAddress = ZEB::ZEBSettings::settings().chat_url;
    // Off mobile, or without an alias, storeAddress is left untouched, and as long as it is empty
    // the review button stays hidden.
    if (Device::IsMobile() && !ZEB::ConstSettings::GetApplicationAlias().empty())
        menu->storeAddress = ZEB::ConstSettings::GetApplicationMarketURL();

    const Pane dialog = screen.Dialog("LinksPopup", "Links").Fading().CoversPlay(), list = dialog.Content();
    dialog.Part("CloseButton").OnClick([menu] { menu->LinkOpenPopupStatus(false); });
    list.Label("Message", "LinksMessage");
    list.Button("ChatButton", "OpenChat")
        .WithIcon("forum")
        .OnClick({menu, &MainMenuController::OpenTelegram})
        ->SetActive(!menu->chatAddress.empty());
    list.Button("ReviewButton", "OpenReview", Style::Primary)
        .WithIcon("star")
        .OnClick({menu, &MainMenuController::OpenReviewLink})
        ->SetActive(!menu->storeAddress.empty());
    list.Button("PolicyButton", "OpenPolicy")->Add<ZEB::OpenPolicyURL>();
    // The same component as on the button above; the flag makes it open the terms instead of the
    // policy.
    list.Button("TermsButton", "OpenTerms")->Add<ZEB::OpenPolicyURL>()->openTermsOfUse = true;
    return dialog;
}

// Over the whole menu and the display's notch too, and keeps the menu from being touched while the game is
// loaded behind it.
Ref<Loading> AddLoadingScreen(const Pane& screen, Ref<Linker> linker) {
    // Starts inactive and is shared by two holders: Loading keeps it as loadingScreen, and
    // BuildMainMenuScreen stores it as the menu's cover.
    const Pane cover = Pane(screen->Parent())
                           .Group("LoadingScreen")
                           .Stretch()
                           .Tinted(Palette::kPanel.WithAlpha(1))
                           .Inactive();
    const Ref<Loading> loading = cover->Add<Loading>();
    loading->loadingScreen = cover;
    loading->linker = linker;
    const Pane column = cover.Group("Loading").Centered({520, 0}).Column();
    const Pane emblem = column.Group("Emblem").Size({132, 132});
    emblem.Group("Groove").Stretch().Backed(Theme::Shape::Ring, Palette::kCard);
    // Lies exactly over the groove. With a radial fill it can show a part of the circle, and the
    // groove shows through where the rest is missing.
    const Pane ring = emblem.Group("Ring").Stretch().Backed(Theme::Shape::Ring, Palette::kSafetyYellow);
    ring.As<Image>()->fill = Image::Fill::Radial;
    ring->Add<CircleSlider>();
    emblem.Icon("Icon", "car", 64);
    column.Title("Loading");
    // The bar and the percentage are handed to Loading, which needs them as a Slider and a Label
    // and not as panes.
    loading->scale = column.ProgressBar("LoadingBar").As<Slider>();
    loading->loadingText = column.Label("LoadingPercent").Height(30).Quiet().As<::Label>();
    return loading;
}

} // namespace

// The controller is made first, because the helpers bind their clicks to it. The order of the
// fields after that is free, but all of them should be set before the menu is used.
void BuildMainMenuScreen(Ref<Sun> sun, Ref<Linker> linker) {
    const Pane screen = ScreenCanvas("MainMenuScreen");
    const Menu menu = screen->Add<MainMenuController>();
    AddQuitQuestion(*menu->object);

    AddButtons(screen, menu);
    menu->moneyText = AddMoneyCounter(screen, "Money");
    // The text is small but the label is as high as a finger needs, and it is told to catch the
    // pointer so that touches reach the component added to it.
    const Pane version = screen.Label("Version")
                             .Text(fmt::format("v{}", Device::AppVersion()))
                             .Size({120, Theme::kTapSize})
                             .Pin(At::kBottomRight, {})
                             .FontSize(Theme::kSmallText)
                             .Tinted(Palette::kIron);
    version->Get<Label>()->catchesPointer = true;
    version->Add<ZEB::HiddenInformation>();

    // Gets no home or controls button, which the HUD adds to its own copy.
    const Pane settings = AddSettingsScreen(screen);
    settings.As<SettingsController>()->lightGame = sun;
    settings.Part("CloseButton").OnClick([menu] { menu->SettingStatus(false); });
    menu->settingsPanel = settings;
    menu->popupNewGame = AddNewGameQuestion(screen, menu);
    menu->popupLinkOpen = AddLinks(screen, menu);
    // Opaque, unlike a usual dimmer, so at full strength it hides the menu altogether.
    menu->mainDimmed = Pane(screen->Parent())
                           .Group("MenuDimmer")
                           .Stretch()
                           .Tinted(Palette::kPanel.WithAlpha(1))
                           .Fading(true);
    menu->cover = AddLoadingScreen(screen, linker)->loadingScreen;
}
