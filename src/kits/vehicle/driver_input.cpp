/*
 * Merges pedals, stick and steering buttons into one DriverInput, loading the bindings before the
 * first read.
 */
#include "kits/vehicle/driver_input.h"

#include "engine/core/assets.h"
#include "engine/core/globals.h"
#include "engine/core/maths.h"
#include "engine/input/controls.h"

namespace {

struct DrivingBindings {
    DrivingBindings() { Controls::Bind(Assets::Load("vehicles/keys.json")); }
};

} // namespace

DriverInput DriverInput::FromControls() {
    using namespace DrivingControl;
    Global<DrivingBindings>();
    // Left and right held together cancel out, and a stick plus a button still gives no more than
    // 1.
    return {Clamp01(Controls::Axis(kGas)), Clamp01(Controls::Axis(kBrake)),
            Clamp(Controls::Axis(kSteer) + Controls::Axis(kSteerRight) - Controls::Axis(kSteerLeft), -1, 1),
            Controls::Held(kHandbrake)};
}
