/*
 * Works out where a rectangle lies on its canvas and on the screen. Elements enrol with their
 * UiRect in OnInit, and Wanted asks the running ones how large their content is. Place needs the
 * parent's rectangle and matrix, so a parent has to be placed before its children.
 */
#include "engine/ui/ui_rect.h"

UiRect& UiElement::Box() const {
    if (!box_) box_ = object->GetOrAdd<UiRect>();
    return *box_;
}

void UiElement::OnInit() {
    std::erase(Box().elements_, nullptr);
    Box().elements_.push_back(this);
}

UiRect& UiRect::Stretch(Vec2 margin) {
    anchorMin = position = Vec2(0);
    anchorMax = Vec2(1);
    // A margin of 10 gives a size of -20, so in a parent 300 wide the rectangle is 280 wide.
    size = -2.f * margin;
    return *this;
}

UiRect& UiRect::Pin(Vec2 at, Vec2 offset) {
    anchorMin = anchorMax = pivot = at;
    position = offset;
    return *this;
}

Vec2 UiRect::Wanted(float width) const {
    if (size.x > 0 && size.y > 0) return size;
    Vec2 content;
    for (const Ref<UiElement>& element : elements_) {
        if (element && element->Running())
            content = glm::max(content, element->Preferred(size.x > 0 ? size.x : width));
    }
    return {size.x > 0 ? size.x : content.x, size.y > 0 ? size.y : content.y};
}

void UiRect::Place(const Rect& parent, const glm::mat3& parentToScreen) {
    Vec2 extent, origin;
    // An assigned place serves one arrangement: it is cleared here, and a layout has to assign it
    // anew each time.
    if (const std::optional<Rect> place = std::exchange(assigned_, std::nullopt)) {
        extent = place->Size();
        origin = place->min + extent * pivot;
    } else {
        const Vec2 span = (anchorMax - anchorMin) * parent.Size();
        extent = span + size;
        const glm::bvec2 fits(size.x == 0 && anchorMin.x == anchorMax.x,
                              size.y == 0 && anchorMin.y == anchorMax.y);
        if (glm::any(fits))
            extent =
                glm::mix(extent, Wanted(fits.x ? std::numeric_limits<float>::infinity() : extent.x), fits);
        origin = parent.min + anchorMin * parent.Size() + span * pivot + position;
    }
    local_ = {-extent * pivot, extent * (1.f - pivot)};

    const Mat4 own = ComposeMatrix({}, object->LocalRotation(), object->LocalScale());
    toScreen_ = parentToScreen * glm::mat3(Vec3(Vec2(own[0]), 0), Vec3(Vec2(own[1]), 0), Vec3(origin, 1));
    const Vec2 centre = toScreen_ * Vec3(local_.Center(), 1);
    // Half the size of the upright box around the turned rectangle: 200 by 100, turned a quarter
    // at scale 1, reaches 50 across and 100 up.
    const Vec2 reach =
        (glm::abs(Vec2(toScreen_[0])) * extent.x + glm::abs(Vec2(toScreen_[1])) * extent.y) / 2.f;
    onScreen_ = {centre - reach, centre + reach};
}
