#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace ZEB {

// Builds plain interface in code, for windows that players do not see. An instance is such a window: a
// component on an object that fills its parent.
class CanvasConstructor : public Component {
public:
    // Where a rectangle lies in its parent.
    struct Placing {
        Rect anchors{{0, 0}, {1, 1}};
        Vec2 position, size;
        Vec2 pivot{0.5f};
    };

    // A toggle whose flag moves to the left and turns green when it is on.
    class ChangeToggle final : public Component {
    public:
        Ref<Image> background;
        Ref<Label> label;
        Ref<Toggle> toggle;
        Event<ChangeToggle&, bool> OnChangeEvent;

        void OnChange(bool isOn);
    };

    // On the service canvas, unless another is given.
    template <std::derived_from<CanvasConstructor> Window, class... Args>
    static Ref<Window> Open(std::string nameObj, Ref<Object> canvasRect, Args&&... args) {
        return AddWindowObject(std::move(nameObj), canvasRect)->Add<Window>(std::forward<Args>(args)...);
    }

    static Ref<Object> CreateCanvas(std::string nameObj, int sortingOrder = 0);
    static Ref<Object> CreateSimpleCanvas();
    static void CreateEventSystemIfNotExist();

    // Without a parent it is a root.
    static Ref<Object> AddObject(std::string name, Ref<Object> parent);
    static Ref<Object> AddObject(std::string name, Ref<Object> parent, const Placing& placing);
    static Ref<Object> AddHorizontal(Ref<Object> parent);
    // Across its parent, `positionY` below the top.
    static Ref<Object> AddHorizontal(Ref<Object> parent, float height, float positionY);
    static Ref<Object> AddVertical(Ref<Object> parent);

    static Ref<Label> AddText(Ref<Object> parent, const Placing& placing);
    static Ref<Label> AddText(Ref<Object> parent, Vec2 anchorMin, Vec2 anchorMax, float height);
    static Ref<Label> AddText(std::string_view label, Ref<Object> parent, float height, float positionY);
    static Ref<Button> AddButton(Ref<Object> parent, std::string_view label, Action onClick);
    // `onChange` is not called for the first state.
    static Ref<Toggle> AddToggle(Ref<Object> parent, std::string_view label, bool isOn,
                                 Callback<void(ChangeToggle&, bool)> onChange);
    // Gives the content; the view is its parent.
    static Ref<Object> AddRectView(Ref<Object> parent, float contentHeight);
    static Ref<InputField> AddInputField(Ref<Object> parent);

private:
    static Ref<Object> AddWindowObject(std::string nameObj, Ref<Object> canvasRect);
};

} // namespace ZEB
