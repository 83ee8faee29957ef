#pragma once

#include "content/screens/pane.h"

class DriftManager;
class Linker;
class TaxiWork;
class UiManager;

// What there is to meet and to earn on the town's streets: all of the three below.
void AddStreetLife(Object& town, Ref<Linker> linker, Ref<UiManager> ui);

// Gives the object that holds all of the traffic.
Ref<Object> AddTraffic();
// The score shows in `play`, and the total in `whileDriving`. Whatever stands in `town` counts as a wall.
Ref<DriftManager> AddDriftScoring(Object& town, const Pane& play, const Pane& whileDriving);
// With zones on the town's taxi stops, and the job's button in `menu`.
Ref<TaxiWork> AddTaxiJob(Object& town, const Pane& menu);
