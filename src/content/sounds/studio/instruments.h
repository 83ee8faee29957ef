#pragma once

#include "content/sounds/studio/signal.h"

namespace Studio {

// Plays one note that is held for `seconds`; it may ring a little longer.
using Instrument = Signal (*)(float hertz, float seconds);

Signal ElectricPiano(float hertz, float seconds);
Signal Guitar(float hertz, float seconds);
Signal Marimba(float hertz, float seconds);
Signal Vibraphone(float hertz, float seconds);
Signal Flute(float hertz, float seconds);
Signal Strings(float hertz, float seconds);
Signal Bass(float hertz, float seconds);

} // namespace Studio
