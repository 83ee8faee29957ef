#include "engine/ui/widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace {

constexpr float kFaintest = 0.05f;

bool Answers(const Widget& widget) {
    const Ref<Control> control = widget.object->Get<Control>();
    const auto reaches = [&]<class Listener> {
        return ListenerOf<Listener>(widget.object) == widget.object &&
               ListenerOf<Listener>(Canvas::HitTest(widget.rect.Center())) == widget.object;
    };
    return (!control || control->Interactable()) &&
           (reaches.operator()<ClickListener>() || reaches.operator()<PressListener>() ||
            reaches.operator()<DragListener>());
}

// A tap somewhere on it would do something. A surface that is only dragged, as a look pad or a list, is not
// touched so.
bool TakesTaps(const Widget& widget) {
    const Ref<Control> control = widget.object->Get<Control>();
    if (control && !control->Interactable()) return false;
    const auto listens = [&](Ref<Object> touched) {
        return ListenerOf<ClickListener>(touched) == widget.object ||
               ListenerOf<PressListener>(touched) == widget.object;
    };
    if (!listens(widget.object)) return false;
    constexpr float kInward = 0.05f; // of its size, so that each point is on it
    for (const float x : {kInward, 0.5f, 1 - kInward}) {
        for (const float y : {kInward, 0.5f, 1 - kInward}) {
            if (listens(Canvas::HitTest(widget.rect.min + widget.rect.Size() * Vec2(x, y)))) return true;
        }
    }
    return false;
}

// It holds all of the other's rectangle and is no control: a backdrop, such as a dimmer that a tap closes,
// under the panel that it frames.
bool IsBackdropOf(const Widget& outer, const Widget& inner) {
    return !outer.object->Get<Control>() && outer.rect.Intersection(inner.rect) == inner.rect;
}

} // namespace

std::vector<Widget> Widget::Visible() {
    std::vector<Widget> widgets;
    for (Canvas* canvas : Canvas::OnScreen()) {
        for (const Canvas::Node& node : canvas->Arrange()) {
            const Rect seen = node.rect->OnScreen().Intersection(node.clip);
            if (node.alpha >= kFaintest && !seen.Empty()) widgets.push_back({node.rect->object, seen});
        }
    }
    for (Widget& widget : widgets) {
        const Ref<Label> own = widget.object->Get<Label>();
        const Ref<Label> label = widget.object->Get<Control>() ? widget.object->GetInChildren<Label>() : own;
        if (label && label->Running() && label->color.a >= kFaintest) widget.text = label->Text();
        widget.overflows = own && !widget.text.empty() && own->Overflows();
        widget.tappable = Answers(widget);
    }
    return widgets;
}

std::vector<std::pair<Widget, Widget>> Widget::Overlapping(std::span<const Widget> widgets) {
    constexpr float kTouching = 0.5f; // pixels: rectangles that only meet at an edge are apart
    std::vector<const Widget*> targets;
    for (const Widget& widget : widgets) {
        if (TakesTaps(widget)) targets.push_back(&widget);
    }
    std::vector<std::pair<Widget, Widget>> pairs;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const Widget &lower = *targets[i], &upper = *targets[j];
            if (lower.object->IsWithin(*upper.object) || upper.object->IsWithin(*lower.object) ||
                IsBackdropOf(lower, upper) || IsBackdropOf(upper, lower))
                continue;
            const Rect shared = lower.rect.Intersection(upper.rect);
            if (glm::any(glm::lessThanEqual(shared.Size(), Vec2(kTouching)))) continue;
            const Ref<Object> top = Canvas::HitTest(shared.Center());
            if (top && (top->IsWithin(*lower.object) || top->IsWithin(*upper.object)))
                pairs.emplace_back(lower, upper);
        }
    }
    return pairs;
}
