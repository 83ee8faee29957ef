#pragma once

#include <memory>

#include "outside/billboards/billboard_service.h"
#include "outside/mediation/local_mediation.h"

// Our own ads, for the shops of the town: over the whole screen, as a banner, and on billboards.

std::unique_ptr<HouseAdScreen> MakeHouseAdScreen();

// On a face of that size at `place`, read along its forward. A moving one swells and shrinks.
Ref<Billboard> AddBillboard(Ref<Object> place, Vec2 size, bool moving);
