#include "engine/device/display.h"

#include "engine/device/device.h"

Rect Display::SafeArea() const {
    const DeviceProfile::Insets& insets = Device::Profile().safeArea;
    const Rect safe =
        Area().Intersection({{insets.left, insets.bottom}, Vec2(size) - Vec2(insets.right, insets.top)});
    return safe.Empty() ? Area() : safe;
}
