#pragma once

#include "engine/scene/object.h"

// Puts ads on the town's hoardings. Where they are hidden, the painted posters under them show.
void AddBillboards(Object& town);
