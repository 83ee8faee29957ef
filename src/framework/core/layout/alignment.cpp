#include "framework/core/layout/alignment.h"

#include "engine/device/display.h"
#include "framework/core/layout/get_screen.h"

namespace ZEB {
namespace {

// Along one axis, a place is `origin + offset * unit`.
struct Measure {
    float origin, unit;
};

// Both enumerations list their first edge, the centre, the other edge, and the relative centre.
std::optional<Measure> MeasureOf(auto alignment, float firstEdge, float otherEdge) {
    const float centre = (firstEdge + otherEdge) / 2;
    const std::optional<Measure> measures[] = {std::nullopt, Measure{firstEdge, 1}, Measure{centre, 1},
                                               Measure{otherEdge, 1},
                                               Measure{centre, std::abs(otherEdge - centre)}};
    return measures[static_cast<int>(alignment)];
}

std::array<std::optional<Measure>, 2> MeasuresOf(const Rect& view, hAlignment horizontal,
                                                 vAlignment vertical) {
    return {MeasureOf(horizontal, view.min.x, view.max.x), MeasureOf(vertical, view.max.y, view.min.y)};
}

Rect WholeView(const Camera& camera) { return {GetScreen::MinWorld(camera), GetScreen::MaxWorld(camera)}; }

} // namespace

void ScreenAlignment::OnInit() {
    if (awakeApply) SetAlignment();
}

void ScreenAlignment::OnStart() {
    if (!awakeApply) SetAlignment();
}

Vec3 ScreenAlignment::PositionIn(const Rect& view, Vec3 current, hAlignment horizontal, vAlignment vertical,
                                 Vec2 offset) {
    for (int axis = 0; const auto& measure : MeasuresOf(view, horizontal, vertical)) {
        if (measure) current[axis] = measure->origin + offset[axis] * measure->unit;
        ++axis;
    }
    return current;
}

Vec2 ScreenAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera,
                                                 hAlignment horizontal, vAlignment vertical) {
    Vec2 offset;
    for (int axis = 0; const auto& measure : MeasuresOf(WholeView(mainCamera), horizontal, vertical)) {
        if (measure && measure->unit != 0) offset[axis] = (position[axis] - measure->origin) / measure->unit;
        ++axis;
    }
    return offset;
}

void Alignment::SetAlignment() {
    object->SetPosition(CalculatePosition(object->Position(), *GetScreen::FindCamera(),
                                          relative ? hAlignment::centerRelative : hAlign,
                                          relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset) {
    return PositionIn(WholeView(mainCamera), current, horizontal, vertical, {xOffset, yOffset});
}

void Alignment::GetRelativePosition() {
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    const Vec2 offset =
        CalculateOffsetForPosition(object->Position(), *GetScreen::FindCamera(), hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
}

void Utility::SafeAreaAlignment::SetAlignment() {
    object->SetPosition(CalculatePosition(object->Position(), *GetScreen::FindCamera(), hAlign, vAlign,
                                          xOffset, yOffset, relativeSafeArea));
}

Vec3 Utility::SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& mainCamera,
                                                   hAlignment horizontal, vAlignment vertical, float xOffset,
                                                   float yOffset, bool relativeSafeArea) {
    const Rect safe = Display::Get().SafeArea();
    const Rect view = relativeSafeArea ? Rect{mainCamera.ScreenToWorld({safe.min, 0}),
                                              mainCamera.ScreenToWorld({safe.max, 0})}
                                       : WholeView(mainCamera);
    return PositionIn(view, current, horizontal, vertical, {xOffset, yOffset});
}

} // namespace ZEB
