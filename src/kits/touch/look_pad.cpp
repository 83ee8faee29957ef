/*
 * Scales the frame's finger movement by screen height and puts it on two axes.
 */
#include "kits/touch/look_pad.h"

#include "engine/device/display.h"
#include "engine/input/controls.h"

float LookPad::AxisPerPixel() const {
    constexpr float kPerScreenHeight = 20; // at a sensitivity of 1
    // At sensitivity 1 and 1000 pixels of height, each pixel gives 0.02.
    return sensitivity * kPerScreenHeight / static_cast<float>(Display::Get().size.y);
}

void LookPad::Publish(Vec2 pixels) {
    Controls::SetOnScreen(horizontalAxis, pixels.x * AxisPerPixel());
    Controls::SetOnScreen(verticalAxis, pixels.y * AxisPerPixel());
}
