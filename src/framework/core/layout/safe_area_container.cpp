#include "framework/core/layout/safe_area_container.h"

#include "framework/core/layout/get_screen.h"
#include "framework/core/scheduling/next_frame_call.h"

namespace ZEB::Utility {

Vec3 SafeAreaContainer::MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().min, 0}); }
Vec3 SafeAreaContainer::MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().max, 0}); }

void SafeAreaContainer::OnInit() {
    container_ = object->Get<UiRect>();
    if (!container_) Log::Error("Cannot apply safe area - no RectTransform found on {}", object->name);
    Refresh();
}

void SafeAreaContainer::Refresh() {
    if (!container_ || (lastSafeArea_ == SafeArea() && lastScreen_ == Display::Get().size)) return;
    lastScreen_ = Display::Get().size;
    Refresh(lastSafeArea_ = SafeArea(), container_, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(const Rect& safeArea, Ref<UiRect> rect, bool IgnoreX, bool IgnoreY) {
    if (Display::Get().Area().Empty())
        return NextFrameCall::Add({rect, [=] { Refresh(rect, IgnoreX, IgnoreY); }});
    const Vec2 screen = Display::Get().size;
    const glm::bvec2 ignored(IgnoreX, IgnoreY);
    rect->anchorMin = glm::mix(safeArea.min / screen, Vec2(0), ignored);
    rect->anchorMax = glm::mix(safeArea.max / screen, Vec2(1), ignored);
}

} // namespace ZEB::Utility
