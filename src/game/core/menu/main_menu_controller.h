#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

class Linker;

// The main menu: on into the game, a new game, the settings and the links.
class MainMenuController final : public Component {
public:
    static constexpr std::string_view kGameSaveKey = "GameSave";
    static constexpr int kGameSceneIndex = 1;

    Ref<Label> moneyText;
    Ref<CanvasGroup> settingsPanel, popupNewGame, popupLinkOpen, mainDimmed;
    std::string chatAddress, storeAddress;
    Ref<Object> cover; // over the menu while a new game is built, where a menu has one

    void ContinueGame();
    // Asks first if there is a game to lose.
    void StartNewGamePopup();
    void NewGamePopupStatus(bool status);
    // Wipes the progress and all preferences but keeps the settings, and builds the game in the next frame,
    // with no transition and no offers.
    void NewGameStart();

    void SettingStatus(bool status);
    void LinkOpenPopupStatus(bool status);
    void OpenTelegram();
    void OpenReviewLink();
    void DimmedOff();

private:
    void OnStart() override;

    Ref<Linker> linker_;
};
