/*
 * A Pane is a light handle of an object and an ink colour: its methods change the object's
 * components and give back a handle, so calls can be chained. Place and size go to the UiRect that
 * the constructor makes sure of, the layout of children to a Stack or Grid, and text through As,
 * which finds or makes the caption. Order matters in a chain, because a new Stack takes its
 * padding from the plate it finds at that moment, and Padding and Even throw when there is no
 * Stack yet.
 */
#include "content/screens/pane.h"

#include "engine/core/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/play_cover.h"
#include "framework/core/layout/safe_area_container.h"
#include "kits/translation/translated_label.h"

Pane::Pane(Ref<Object> object, Color ink) : object_(object), ink_(ink) { object_->GetOrAdd<UiRect>(); }

Pane ScreenCanvas(std::string name, int order, Ref<Object> parent) {
    const Pane screen = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    screen->Add<Canvas>()->order = order;
    const Pane safeArea = screen.Group("SafeArea").Stretch();
    safeArea->Add<ZEB::Utility::SafeAreaContainer>();
    return safeArea;
}

Pane WorldSign(Ref<Object> parent, std::string name, Vec2 size, float metresPerUnit) {
    const Pane sign = Pane(parent->AddChild(std::move(name))).Size(size);
    sign->Add<WorldCanvas>()->metresPerUnit = metresPerUnit;
    return sign;
}

Pane Panel(const Pane& parent, std::string name) {
    return parent.Group(std::move(name)).Backed(Theme::Shape::Panel, Palette::kPanel);
}

Pane Pane::Size(Vec2 size) const { return Width(size.x).Height(size.y); }

Pane Pane::Width(float width) const {
    Box().size.x = width;
    return *this;
}

Pane Pane::Height(float height) const {
    Box().size.y = height;
    return *this;
}

Pane Pane::Grow(float share) const {
    Box().grow = share;
    return *this;
}

Pane Pane::Pin(Vec2 at, Vec2 inset) const {
    // The factor turns the inset towards the middle: at {1, 1} it is {-1, -1}, so an inset of 16
    // moves the pane 16 left and 16 down. At 0.5 it is 0, so a centred axis ignores its inset.
    Box().Pin(at, inset * (1.f - 2.f * at)).ignoreLayout = true;
    return *this;
}

Pane Pane::Stretch(Vec2 margin) const {
    Box().Stretch(margin).ignoreLayout = true;
    return *this;
}

Pane Pane::Shift(Vec2 offset) const {
    Box().position += offset;
    return *this;
}

Pane Pane::Column(float gap) const { return Stacked(false, gap); }
Pane Pane::Row(float gap) const { return Stacked(true, gap); }

// Content keeps away from the edge of a plate, but a bare group has no edge.
Pane Pane::Stacked(bool inRow, float gap) const {
    Ref<Stack> stack = object_->Get<Stack>();
    if (!stack) {
        stack = object_->Add<Stack>();
        // Looked up only while the Stack is new, so Backed has to come before Column or Row for
        // this padding to apply. A later Column or Row changes just the axis and the gap.
        if (const Ref<Image> plate = object_->Get<Image>()) {
            stack->padding =
                Vec2(plate->sprite == Theme::SpriteOf(Theme::Shape::Panel) ? Theme::kPadding : Theme::kGap);
        }
    }
    stack->axis = inRow ? Stack::kRow : Stack::kColumn;
    stack->spacing = gap;
    return *this;
}

Pane Pane::Cells(Vec2 cellSize, float gap) const {
    // Switched off so that two layouts do not both place the children.
    if (const Ref<Stack> stack = object_->Get<Stack>()) stack->SetEnabled(false);
    object_->Add<Grid>(cellSize, Vec2(gap));
    return *this;
}

Pane Pane::Padding(Vec2 padding) const {
    if (!object_->Get<Stack>()) ThrowLacks(typeid(Stack));
    object_->Get<Stack>()->padding = padding;
    return *this;
}

Pane Pane::Even() const {
    if (!object_->Get<Stack>()) ThrowLacks(typeid(Stack));
    object_->Get<Stack>()->equalSizes = true;
    return *this;
}

Pane Pane::Align(TextAnchor alignment) const {
    // Looks the label up directly and not through As, which would add a caption to a pane that has
    // none.
    if (const Ref<Stack> stack = object_->Get<Stack>()) stack->alignment = alignment;
    else if (const Ref<::Label> label = object_->Get<::Label>()) label->alignment = alignment;
    else ThrowLacks(typeid(Stack));
    return *this;
}

Pane Pane::Backed(Theme::Shape shape, Color color) const {
    object_->GetOrAdd<Image>()->sprite = Theme::SpriteOf(shape);
    return Tinted(color);
}

Pane Pane::Tinted(Color color) const {
    // A label is a Graphic too, so this colours text as well as plates. A bare group gets an Image
    // to carry the colour.
    const Ref<Graphic> graphic = object_->Get<Graphic>();
    (graphic ? *graphic : *object_->Add<Image>()).color = color;
    return *this;
}

Pane Pane::Inactive() const {
    object_->SetActive(false);
    return *this;
}

Pane Pane::Fading(bool shown) const {
    const Ref<CanvasGroup> group = object_->GetOrAdd<CanvasGroup>();
    group->alpha = shown ? 1 : 0;
    // Alpha alone would leave an unseen group that still takes touches.
    group->interactable = group->blocksPointer = shown;
    return *this;
}

Pane Pane::CoversPlay(bool beside) const {
    object_->GetOrAdd<PlayCover>()->beside = beside;
    return *this;
}

Pane Pane::GoesBack() const {
    As<::Button>()->goesBack = true;
    return *this;
}

Pane Pane::Untouchable() const {
    for (const Ref<Graphic>& graphic : object_->GetAllInChildren<Graphic>(Search::AlsoInactive))
        graphic->catchesPointer = false;
    return *this;
}

Pane Pane::Caption() const {
    if (object_->Get<::Label>()) return *this;
    for (const Ref<Object>& child : object_->Children()) {
        if (child->name == "Caption") return {child, ink_};
    }
    // The new child has a label of its own, so these calls come back to Caption() and return at
    // its first line. Later calls on the control find the child by its name.
    const Pane caption = Label("Caption").FontSize(Theme::kButtonText).Bold();
    caption.As<::Label>()->wraps = false;
    ShareRowTextSize();
    // In a Stack the caption takes what an icon leaves free; without one it covers the whole
    // control.
    return object_->Get<Stack>() ? caption.Grow() : caption.Stretch();
}

// Buttons side by side read as one set, so a caption that has to shrink takes its neighbours with it. Either
// the caption or the control may come first.
void Pane::ShareRowTextSize() const {
    const Ref<Object> row = object_->Parent();
    const Ref<Stack> stack = row ? row->Get<Stack>() : nullptr;
    // Called from both Caption() and MakeTapTarget(): the call that comes before the control ends
    // here, and the later one enters the label. The parent needs its Row() before its buttons are
    // added.
    if (!object_->Get<Control>() || !stack || stack->axis != Stack::kRow) return;
    for (const Ref<Object>& child : object_->Children()) {
        const Ref<::Label> label = child->name == "Caption" ? child->Get<::Label>() : nullptr;
        if (label && !label->sharedSize) row->GetOrAdd<SharedTextSize>()->Add(label);
    }
}

Pane Pane::Key(std::string_view key) const {
    // An empty key must not reach As, which would add a caption to a button meant to have none.
    if (!key.empty()) TranslatedLabel::Bind(*As<::Label>(), key);
    return *this;
}

Pane Pane::Text(std::string_view text) const {
    As<::Label>()->SetText(text);
    return *this;
}

Pane Pane::FontSize(float size) const {
    As<::Label>()->size = size;
    return *this;
}

Pane Pane::Bold() const {
    As<::Label>()->bold = true;
    return *this;
}

Pane Pane::WithIcon(std::string_view icon) const {
    // Icon() adds its child last, hence the move to the front. The chain goes on with this pane,
    // not with the icon.
    Icon("Icon", icon)->SetSiblingIndex(0);
    return *this;
}

Pane Pane::OnClick(Action action) const {
    As<::Button>()->clicked += std::move(action);
    return *this;
}

void Pane::ThrowLacks(const std::type_info& type) const {
    throw MissingReference(fmt::format("{} has no {}", object_->Path(), TypeName(type)));
}
