#pragma once

#include "engine/scene/object.h"

class GameController;
class Linker;
class PlayerDetail;
class RootElement;
class Tutorial;
class UiManager;

// What the builders of the game's scene share while they put the rules on the town's anchors.
struct DayScene {
    Ref<Object> town, player;
    Ref<Linker> linker;
    Ref<GameController> game;
    Ref<UiManager> ui;
    Ref<Tutorial> tutorial; // set by AddGameplay; each builder fills in its targets
    // By car id, in the parts shop's order: what can be bought for each project car. Set by AddProjectCars.
    std::vector<std::vector<Ref<RootElement>>> boughtParts;
};

// The player's hands, the workshop and the factory, and the tutorial that leads through them.
void AddGameplay(DayScene scene);

// Its steps, one source each.
void AddHands(const DayScene& scene);
void AddGuide(DayScene& scene);
void AddDoors(const DayScene& scene);
void AddProjectCars(DayScene& scene);
void AddCarSeats(const DayScene& scene);
void AddBody(const DayScene& scene); // after the hands and the seats
void AddFactory(const DayScene& scene);
void AddCarTrade(const DayScene& scene);
void AddPartsTrade(const DayScene& scene);
void AddTownDoors(const DayScene& scene);

// The menu's car, which puts itself together on `deck`.
void AddShowCar(Linker& linker, Ref<Object> deck);
