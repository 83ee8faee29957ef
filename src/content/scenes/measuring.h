#pragma once

#include "engine/scene/object.h"

// The counters of time that last for the whole run.
void AddTimeCounters();
// The grid of visit cells, the points of interest and the zones whose time is counted.
void AddVisitZones(Object& town);
