/*
 * Compares the display's orientation with the last known one each frame and raises an event when
 * they differ. The agent is enabled on subscription, if the display may turn both ways, and
 * disabled by StopMonitor().
 */
#include "framework/core/scheduling/orientation_monitor.h"

#include "engine/device/display.h"

namespace ZEB {
namespace {

// A type of its own gives this event its own Global instance, apart from any other SafeEvent<>.
struct OrientationChanged : SafeEvent<> {};

bool StartMonitor() {
    if (!Display::Get().rotatesToLandscape || !Display::Get().rotatesToPortrait) return false;
    OrientationMonitor::CheckAgent();
    OrientationMonitor::Instance()->SetEnabled(true);
    return true;
}

void StopMonitor() {
    if (const auto monitor = OrientationMonitor::Instance()) monitor->SetEnabled(false);
}

} // namespace

ServiceEvent<> OrientationMonitor::OnOrientationChanged() {
    return {Global<OrientationChanged>(), StartMonitor, StopMonitor};
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return Instance()->landscape_;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    const Orientation orientation = Display::Get().GetOrientation();
    return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
}

void OrientationMonitor::OnFrame() {
    auto& changed = Global<OrientationChanged>();
    // With no subscribers the stored value stays as it was, so a turn made meanwhile is reported
    // once someone subscribes.
    if (!changed || landscape_ == CheckLandscapeOrientation()) return;
    // Flipped before the event, so that handlers asking IsLandscape() get the new orientation.
    landscape_ = !landscape_;
    changed.Invoke();
}

} // namespace ZEB
