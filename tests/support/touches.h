#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/widgets.h"

// The topmost visible widget of that name, else, as playtest finds it, the topmost with that label; one
// without an object if there is none.
inline Widget WidgetNamed(std::string_view name) {
    Widget found, labelled;
    for (const Widget& widget : Widget::Visible()) {
        if (widget.object->name == name) found = widget;
        if (widget.text == name) labelled = widget;
    }
    return found.object ? found : labelled;
}

// These queue what the next frame will take.

inline void QueueTap(Vec2 point) {
    Input::Queue(Touch{0, Touch::Stage::Began, point});
    Input::Queue(Touch{0, Touch::Stage::Ended, point});
}

inline void QueueTap(std::string_view name) {
    const Widget widget = WidgetNamed(name);
    ASSERT_TRUE(widget.object) << name << " is not visible";
    QueueTap(widget.rect.Center());
}

inline void QueueKey(Key key) {
    Input::Queue(KeyChange{key, true});
    Input::Queue(KeyChange{key, false});
}
