#pragma once

#include "engine/ui/ui_rect.h"

namespace ZEB::RectTransformUtils {

inline Vec2 MultiplyV2(std::initializer_list<Vec2> items) {
    Vec2 product(1);
    for (const Vec2 item : items) product *= item;
    return product;
}

// Leaves the rectangle where it is.
inline void CenterPivot(UiRect& rt) {
    rt.position += MultiplyV2({0.5f - rt.pivot, rt.size, Vec2(rt.object->LocalScale())});
    rt.pivot = Vec2(0.5f);
}

} // namespace ZEB::RectTransformUtils
