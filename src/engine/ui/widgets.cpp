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
