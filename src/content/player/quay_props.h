#pragma once

#include "engine/scene/object.h"

// Brings the quay's water, ladder, lift, jump pad and teleports to life.
void AddQuayProps(Object& town);
