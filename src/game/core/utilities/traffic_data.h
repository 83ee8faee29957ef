#pragma once

#include "engine/scene/component.h"

// Marks an object as traffic, and does nothing.
class TrafficData final : public Component {};
