#include "framework/services/devmenu/canvas_constructor.h"

#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/host/service_container.h"

namespace ZEB {
namespace {

using Placing = CanvasConstructor::Placing;

constexpr Color kControlColor = Color::Hex(0xbec8c8), kOnColor = Color::Hex(0x96dca0),
                kOffColor = Color::Hex(0xd7a0a0);
constexpr Color kViewColor = Color::Hex(0xcccccc, 0.3f);

Placing Band(float height, float positionY) {
    return {{{0, 1}, {1, 1}}, {0, -positionY}, {0, height}, {0.5f, 1}};
}

Ref<Object> WithEvenStack(Ref<Object> object, Stack::Axis axis, float spacing, float padding) {
    object->Add<Stack>(axis, spacing, Vec2(padding))->equalSizes = true;
    return object;
}

} // namespace

Ref<Object> CanvasConstructor::CreateCanvas(std::string nameObj, int sortingOrder) {
    const Ref<Object> root = AddObject(std::move(nameObj), {});
    root->Add<Canvas>()->order = sortingOrder;
    CreateEventSystemIfNotExist();
    return root;
}

Ref<Object> CanvasConstructor::CreateSimpleCanvas() {
    const Ref<Object> root = CreateCanvas("SimpleCanvas", -500);
    root->Get<Canvas>()->referenceSize = {700, 700};
    return root;
}

void CanvasConstructor::CreateEventSystemIfNotExist() { Global<PointerRouter>(); }

Ref<Object> CanvasConstructor::AddWindowObject(std::string nameObj, Ref<Object> canvasRect) {
    return AddObject(std::move(nameObj), canvasRect ? canvasRect : ServiceContainer::canvas());
}

Ref<Object> CanvasConstructor::AddObject(std::string name, Ref<Object> parent) {
    return AddObject(std::move(name), parent, Placing());
}

Ref<Object> CanvasConstructor::AddObject(std::string name, Ref<Object> parent, const Placing& placing) {
    const Ref<Object> added = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    UiRect& rect = *added->Add<UiRect>();
    rect.anchorMin = placing.anchors.min;
    rect.anchorMax = placing.anchors.max;
    rect.position = placing.position;
    rect.size = placing.size;
    rect.pivot = placing.pivot;
    return added;
}

Ref<Object> CanvasConstructor::AddHorizontal(Ref<Object> parent) {
    return WithEvenStack(AddObject("Horizontal", parent), Stack::kRow, 10, 5);
}

Ref<Object> CanvasConstructor::AddHorizontal(Ref<Object> parent, float height, float positionY) {
    return WithEvenStack(AddObject("Horizontal", parent, Band(height, positionY)), Stack::kRow, 10, 5);
}

Ref<Object> CanvasConstructor::AddVertical(Ref<Object> parent) {
    return WithEvenStack(AddObject("Vertical", parent), Stack::kColumn, 0, 0);
}

Ref<Label> CanvasConstructor::AddText(Ref<Object> parent, const Placing& placing) {
    const Ref<Label> text = AddObject("Text", parent, placing)->Add<Label>("", 32);
    text->smallestSize = 10;
    text->color = kBlack;
    return text;
}

Ref<Label> CanvasConstructor::AddText(Ref<Object> parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    return AddText(parent, {.anchors = {anchorMin, anchorMax}, .size = {0, height}});
}

Ref<Label> CanvasConstructor::AddText(std::string_view label, Ref<Object> parent, float height,
                                      float positionY) {
    const Ref<Label> text = AddText(parent, Band(height, positionY));
    text->SetText(label);
    return text;
}

Ref<Button> CanvasConstructor::AddButton(Ref<Object> parent, std::string_view label, Action onClick) {
    const Ref<Object> body = AddObject("Button", parent);
    body->Add<Image>(kControlColor);
    AddText(body, Placing())->SetText(label);
    const Ref<Button> button = body->Add<Button>();
    button->clicked += std::move(onClick);
    return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(Ref<Object> parent, std::string_view label, bool isOn,
                                         Callback<void(ChangeToggle&, bool)> onChange) {
    const Ref<Object> body = AddObject("Toggle", parent);
    body->Add<Image>(kControlColor);
    ChangeToggle& look = *body->Add<ChangeToggle>();
    look.background = AddObject("Flag", body)->Add<Image>();
    look.label = AddText(body, Placing());
    look.label->SetText(label);
    look.toggle = body->Add<Toggle>();
    look.toggle->face = look.background;
    look.toggle->SetOn(isOn);
    look.toggle->changed += {&look, &ChangeToggle::OnChange};
    look.OnChange(isOn);
    look.OnChangeEvent += std::move(onChange);
    return look.toggle;
}

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    background->Box().anchorMin.x = isOn ? 0 : 0.5f;
    background->Box().anchorMax.x = isOn ? 0.5f : 1;
    background->color = isOn ? kOnColor : kOffColor;
    OnChangeEvent(*this, isOn);
}

Ref<Object> CanvasConstructor::AddRectView(Ref<Object> parent, float contentHeight) {
    const Ref<Object> view = AddObject("RectView", parent, {.pivot = {0.5f, 1}});
    view->Add<Image>(kViewColor);
    const Ref<Object> content = AddObject("Content", view, Band(contentHeight, 0));
    view->Add<ScrollView>()->content = content->Get<UiRect>();
    return content;
}

Ref<InputField> CanvasConstructor::AddInputField(Ref<Object> parent) {
    const Ref<Object> body = AddObject("InputField", parent);
    body->Add<Image>();
    const Ref<InputField> field = body->Add<InputField>();
    field->label = AddText(body, Placing());
    field->label->rich = false;
    return field;
}

} // namespace ZEB
