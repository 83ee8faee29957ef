#pragma once

#include "engine/device/display.h"
#include "engine/ui/ui_rect.h"

namespace ZEB::Utility {

// Keeps its rectangle clear of notches and rounded corners.
class SafeAreaContainer final : public Component {
public:
    bool ignoreX = false, ignoreY = false;

    // Pixels.
    static Rect SafeArea() { return Display::Get().SafeArea(); }
    static Vec3 MinSafeAreaWorld();
    static Vec3 MaxSafeAreaWorld();
    static Vec3 CenterSafeAreaWorld() { return (MinSafeAreaWorld() + MaxSafeAreaWorld()) / 2.f; }
    static float left() { return MinSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float top() { return MaxSafeAreaWorld().y; }

    void Refresh();
    static void Refresh(Ref<UiRect> rect, bool IgnoreX, bool IgnoreY) {
        Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
    }
    static void Refresh(const Rect& safeArea, Ref<UiRect> rect, bool IgnoreX, bool IgnoreY);

private:
    void OnInit() override;
    void OnFrame() override { Refresh(); }

    Ref<UiRect> container_;
    Rect lastSafeArea_;
    Int2 lastScreen_;
};

} // namespace ZEB::Utility
