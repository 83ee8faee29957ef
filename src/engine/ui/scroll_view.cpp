#include "engine/ui/scroll_view.h"

namespace {

constexpr float kFriction = 4; // of the speed, a second
constexpr float kUnitsPerNotch = 60;

} // namespace

void ScrollView::SetOffset(Vec2 offset) { offset_ = glm::clamp(offset, Vec2(0), range_); }

// Along a direction that does not scroll, the content is as large as the view and its own `size` beyond
// that, and its pivot and `position` place it, as they would in any parent.
void ScrollView::ArrangeChildren() {
    if (!content) return;
    const Rect& view = Box().Local();
    const Vec2 fixed = view.Size() + content->size;
    const Vec2 wanted = content->Wanted(horizontal ? std::numeric_limits<float>::infinity() : fixed.x);
    const Vec2 size(horizontal ? wanted.x : fixed.x, vertical ? wanted.y : fixed.y);
    range_ = glm::max(size - view.Size(), Vec2(0)) * Vec2(horizontal, vertical);
    SetOffset(offset_);
    const Vec2 placed = view.min + (view.Size() - size) * content->pivot + content->position;
    const Vec2 corner(horizontal ? view.min.x - offset_.x : placed.x,
                      vertical ? view.max.y + offset_.y - size.y : placed.y);
    content->Assign({corner, corner + size});
}

void ScrollView::OnDrag(const Pointer& pointer) {
    SetOffset(offset_ + Vec2(-pointer.delta.x, pointer.delta.y) / Box().PixelsPerUnit());
}

void ScrollView::OnWheel(float notches) {
    velocity_ = {};
    SetOffset(offset_ - notches * kUnitsPerNotch * (vertical ? Vec2(0, 1) : Vec2(1, 0)));
}

void ScrollView::OnFrame() {
    const float delta = Time::UnscaledDelta();
    if (held_ && delta > 0) {
        velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / delta, Approach(20, delta));
    } else {
        SetOffset(offset_ + velocity_ * delta);
        velocity_ = MoveTowards(velocity_ * (1 - Approach(kFriction, delta)), Vec2(0), 10 * delta);
    }
    lastOffset_ = offset_;
}
