#pragma once

#include "engine/scene/enrolled.h"

// Where sounds are heard from. Of several, the one that was enabled last counts.
class AudioListener final : public Enrolled<AudioListener> {};
