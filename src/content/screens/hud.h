#pragma once

#include "content/screens/pane.h"
#include "engine/render/daylight.h"

class GameController;
class UiManager;

// The size of the buttons for what the player may do at the moment, which stand in the HUD's row
// "ContextButtons".
inline constexpr float kContextButtonSize = 96;

// The row of round buttons in the HUD's upper right corner, from the top of the safe area. A panel that
// leaves them to be used stands below them.
inline constexpr float kCornerButtonsInset = 92, kCornerButtonsHeight = 72;

// The HUD of the game's scene, with its settings.
Ref<UiManager> BuildHud(Ref<GameController> game, Ref<Sun> sun);

// The panels that the factory's zones open (hud_factory_panels.cpp).
void AddFactoryPanels(const Pane& hud, Ref<UiManager> ui);
// The panels of the tasks, the shop and the controls, which the player opens (hud_menu_panels.cpp).
void AddMenuPanels(const Pane& hud, Ref<UiManager> ui, Ref<GameController> game);
// The frame of the tuning screen: its sliding panels, still empty (hud_tuning_panel.cpp).
void AddTuningPanel(const Pane& hud, Ref<UiManager> ui);
