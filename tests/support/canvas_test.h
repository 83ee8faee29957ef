#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

// A running application with one canvas on the screen, and plain boxes to build on it.
class CanvasTest : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        canvas = Object::Create("Canvas");
        canvas->Add<Canvas>();
    }

    // A box with a picture, so that a tap stops on it.
    static Ref<UiRect> AddBox(Ref<Object> parent, std::string name, Vec2 size, Vec2 position = {}) {
        const Ref<UiRect> rect = parent->AddChild(std::move(name))->Add<UiRect>();
        rect->size = size;
        rect->position = position;
        rect->object->Add<Image>();
        return rect;
    }

    Ref<Object> canvas;
};
