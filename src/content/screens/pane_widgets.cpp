/*
 * Builds the ready-made widgets from the simpler calls of Pane. Buttons and toggles get their look
 * first, then MakeTapTarget adds the control and the sinking on a press and raises TapTargetBuilt;
 * a plain button's caption comes after that. Parts are found again by the names of children, such
 * as "CheckMark", "Content" and "Caption", so a renamed part has to be renamed wherever it is
 * asked for. The ink passes from a pane to its groups and labels, while buttons and price tags
 * start with an ink of their own.
 */
#include "content/screens/pane.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "kits/paint/color_picker.h"

using namespace Theme;

namespace {

constexpr Vec2 kSwitchSize{76, 40};
constexpr float kKnobInset = 5, kHandleSize = 34, kTrackThickness = 12, kSliderWidth = 280;
constexpr float kBeyondAnyNotch = 600;

struct PaneEvents {
    Event<Object&> tapTargetBuilt;
};

// Shows a press by sinking, which also reads on a face too dark or too clear for a tint.
class Sinking final : public Component, public PressListener {
    static constexpr float kSunkScale = 0.95f;

    // A control that is not interactable does not sink. Release asks no such question, since the
    // control may have been switched off while it was held.
    void OnPress(const Pointer&) override { Sink(object->Get<Control>()->Interactable()); }
    void OnRelease(const Pointer&) override { Sink(false); }
    // An object hidden while it is held may get no release, and would come back small.
    void OnDisable() override { Sink(false); }
    void Sink(bool sunk) {
        // A repeated state ends here. Otherwise a second press would save the sunk scale as the
        // resting one, and a button of scale 1 would stay at 0.95 after its release.
        if (std::exchange(sunk_, sunk) == sunk) return;
        // Read at each press, so that a scale set by other code in the meantime is kept.
        if (sunk) restingScale_ = object->LocalScale();
        object->SetLocalScale(sunk ? restingScale_ * kSunkScale : restingScale_);
    }

    Vec3 restingScale_{1};
    bool sunk_ = false;
};

} // namespace

Event<Object&>& Pane::TapTargetBuilt() { return Global<PaneEvents>().tapTargetBuilt; }

template <class T>
Ref<T> Pane::MakeTapTarget() const {
    // Added before ShareRowTextSize, which does nothing for an object without a Control.
    const Ref<T> control = object_->Add<T>();
    object_->Add<Sinking>();
    ShareRowTextSize();
    // Reaches those who listen at this moment, so a listener has to be added before the screens
    // are built.
    TapTargetBuilt()(*object_);
    return control;
}

Pane Pane::Group(std::string name) const { return {object_->AddChild(std::move(name)), ink_}; }
Pane Pane::Card(std::string name) const { return Group(std::move(name)).Backed(Shape::Card, Palette::kCard); }

Pane Pane::Field(std::string name, std::string_view key) const {
    const Pane field = Group(std::move(name)).Height(kTapSize).Row();
    field.Label("Caption", key).Align(TextAnchor::MiddleLeft).Grow();
    return field;
}

Pane Pane::ScrollList(std::string name, bool horizontal) const {
    const Pane list = Group(std::move(name)).Grow();
    const Ref<ScrollView> view = list->Add<ScrollView>();
    view->horizontal = horizontal;
    view->vertical = !horizontal;
    // The rows run along the axis that scrolls. The group has no plate, so Stacked gives it no
    // padding.
    view->content = list.Group("Content").Stacked(horizontal, kGap * 0.75f);
    return list;
}

Pane Pane::Dialog(std::string name, std::string_view titleKey, float width) const {
    const Pane dialog = Group(std::move(name)).Stretch();
    // The dialog ends where its parent does, which may be the safe area. The negative margin
    // carries the dimmer 600 units further on each side, to cover the strip beside a notch as
    // well.
    dialog.Group("Dimmer").Stretch(Vec2(-kBeyondAnyNotch)).Tinted(Palette::kDimmer);
    // With a height of 0 the frame fits its column, and so grows with what is put into Content().
    const Pane frame =
        Panel(dialog, "Frame").Tinted(Palette::kPanel.WithAlpha(1)).Centered({width, 0}).Column();
    // The margin of one button's width on both sides keeps the title clear of the close button and
    // still in the middle.
    frame.Group("Header").Height(kTapSize - kGap).Title(titleKey).Stretch({kTapSize, 0});
    frame.Group("Content").Column();
    // Pin takes the button out of the frame's column, so it lies over the header and not below the
    // content.
    frame.RoundButton("CloseButton", "close", Style::Plain, kTapSize)
        .Pin(At::kTopRight, Vec2(kGap))
        .GoesBack();
    return dialog;
}

Pane Pane::Label(std::string name, std::string_view key) const {
    const Pane label = Group(std::move(name));
    label->Add<::Label>("", kBodyText)->smallestSize = kSmallestText;
    return label.Tinted(ink_).Key(key);
}

Pane Pane::Title(std::string_view key) const { return Label("Title", key).FontSize(kTitleText).Bold(); }

Pane Pane::Icon(std::string name, std::string_view icon, float size) const {
    // An unknown icon is logged, and the label is built all the same.
    if (!Global<Fonts>().Icon(icon))
        Log::Error("The icon font has no \"{}\", which {} asks for.", icon, object_->Path());
    // A square of one line's height, so that icons of one size take the same room whatever their
    // shape.
    const Vec2 room(size * TextLayout::kLineHeight);
    return Label(std::move(name)).Text(fmt::format("<icon={}>", icon)).FontSize(size).Size(room);
}

Pane Pane::Picture(std::string name, SpritePtr sprite) const {
    const Pane picture = Group(std::move(name));
    picture->Add<Image>(kWhite, std::move(sprite))->keepAspect = true;
    // To catch taps on a picture, switch catchesPointer on again after this.
    return picture.Untouchable();
}

Pane Pane::PriceTag(std::string name) const {
    // Not made with Group, which would pass on this pane's ink: the sum and an icon added later
    // take the money colour.
    const Pane tag(object_->AddChild(std::move(name)), Palette::kMoneyText);
    // Setting the font size is what adds the caption, so the tag has its label before there is a
    // sum. Row comes earlier, so the caption grows beside an icon.
    tag.Backed(Shape::Pill, Palette::kGroove)
        .Height(44)
        .Row()
        .Padding({18, 0})
        .Untouchable()
        .FontSize(kBodyText);
    return tag;
}

// Gives the fill, in a groove along the whole width.
Pane Pane::Track(Color fill, float thickness) const {
    const Pane groove = Group("Groove").Backed(Shape::Pill, Palette::kGroove).Height(thickness);
    // Anchored from the left edge to the right one, the groove follows the width of its parent and
    // keeps its thickness.
    groove.Box().anchorMin.x = 0;
    groove.Box().anchorMax.x = 1;
    return groove.Group("Fill").Stretch().Backed(Shape::Pill, fill);
}

Pane Pane::ProgressBar(std::string name, float maximum, Color color) const {
    const Pane bar = Group(std::move(name)).Height(kTrackThickness);
    const Ref<::Slider> slider = bar->Add<::Slider>();
    slider->maximum = maximum;
    slider->fill = bar.Track(color, kTrackThickness);
    slider->SetInteractable(false);
    return bar.Untouchable();
}

Pane Pane::ColorField(std::string name, Vec2 size) const {
    const Pane pane = Group(std::move(name)).Size(size);
    const Ref<Image> field = pane->Add<Image>(kWhite);
    const Ref<ColorPicker> picker = pane->Add<ColorPicker>();
    picker->field = field;
    // The field is also the face that shows a press, so the pressed tint is set to white: another
    // would change the colours under the finger.
    picker->face = field;
    picker->tints.pressed = kWhite;
    // The ring lies over the field and must not take the touches meant for it.
    picker->marker = pane.Group("Marker").Size(Vec2(kHandleSize)).Backed(Shape::Ring, kWhite).Untouchable();
    return pane;
}

Pane Pane::Slider(std::string name, float minimum, float maximum) const {
    // The clear plate makes the full height of kTapSize touchable, where the groove is only 12
    // high and the handle 34.
    const Pane pane = Group(std::move(name)).Size({kSliderWidth, kTapSize}).Tinted(kClear);
    const Ref<UiRect> fill = pane.Track(Palette::kSafetyYellow, kTrackThickness);
    const Pane handle = pane.Group("Handle").Size(Vec2(kHandleSize)).Backed(Shape::Disc, kWhite);
    const Ref<::Slider> slider = pane->Add<::Slider>();
    slider->minimum = minimum;
    slider->maximum = maximum;
    // Set after the range, so that the slider starts inside it: a range of 5 to 80 starts at 5.
    slider->SetValue(minimum);
    slider->fill = fill;
    slider->handle = handle;
    slider->face = handle;
    return pane;
}

Pane Pane::Button(std::string name, std::string_view key, Style style) const {
    const auto [face, ink] = ColorsOf(style);
    const Pane button(object_->AddChild(std::move(name)), ink);
    button.Backed(style == Style::Glass ? Shape::Card : Shape::Button, face)
        .Height(kTapSize + 4)
        .Row(8)
        .Padding({kPadding, 4});
    button.MakeTapTarget<::Button>();
    // The caption comes last: it finds the Row to grow in, and the control that lets it share its
    // text size with its neighbours.
    return button.Key(key);
}

Pane Pane::RoundButton(std::string name, std::string_view icon, Style style, float size) const {
    const auto [face, ink] = ColorsOf(style);
    const Pane button(object_->AddChild(std::move(name)), ink);
    // The icon takes about half of the disc: for a size of 72, 72 * 0.52 = 37.44 is rounded to 37.
    button.Backed(Shape::Disc, face).Size(Vec2(size)).Icon("Icon", icon, Round(size * 0.52f));
    button.MakeTapTarget<::Button>();
    return button;
}

Pane Pane::ListRow(std::string name) const {
    const Pane row = Card(std::move(name)).Height(84).Row().Padding({kGap, 8}).Align(TextAnchor::MiddleLeft);
    // Stretch keeps the frame out of the row, where it would take a place among the contents.
    // Untouchable lets taps through to the button.
    row.Group("Selection").Stretch().Backed(Shape::Outline, Palette::kSafetyYellow).Untouchable().Inactive();
    row.MakeTapTarget<::Button>();
    return row;
}

// The look of being on lies over that of being off, and hides it.
Pane Pane::SwitchLook(std::string name) const {
    const Pane pane = Group(std::move(name)).Size({kSwitchSize.x, kTapSize}).Tinted(kClear);
    const auto side = [&](std::string sideName, Color color, Vec2 knobAt) {
        // The pane has no Stack, so both sides land on the same spot, and "CheckMark" has to be
        // added second to lie on top.
        const Pane track = pane.Group(std::move(sideName)).Size(kSwitchSize).Backed(Shape::Pill, color);
        // The knob is 40 - 2 * 5 = 30 across. Pinned at the left or right middle, it stands 5 from
        // that end and is centred in height.
        track.Group("Knob")
            .Pin(knobAt, Vec2(kKnobInset))
            .Size(Vec2(kSwitchSize.y - 2 * kKnobInset))
            .Backed(Shape::Disc, kWhite);
        return track;
    };
    side("Off", Palette::kPlainButton, At::kLeft);
    side("CheckMark", Palette::kSafetyYellow, At::kRight).Inactive();
    return pane;
}

Pane Pane::OptionLook(std::string name, std::string_view key) const {
    const Pane option = Group(std::move(name))
                            .Backed(Shape::Card, Palette::kPlainButton.WithAlpha(0.6f))
                            .Height(kTapSize)
                            .Row()
                            .Padding({kGap, 0});
    option.Group("CheckMark").Stretch().Backed(Shape::Outline, Palette::kSafetyYellow).Inactive();
    // The font size adds the caption even for an empty key. There is no control yet, so the
    // caption joins the row's shared text size later, in MakeTapTarget.
    return option.FontSize(kBodyText - 2).Key(key);
}

Pane Pane::Switch(std::string name) const {
    // The result is a new Pane made from the control's object, so it has the default ink and not
    // this pane's.
    return SwitchLook(std::move(name)).MakeTapTarget<::Button>()->object;
}
Pane Pane::Option(std::string name, std::string_view key) const {
    return OptionLook(std::move(name), key).MakeTapTarget<::Button>()->object;
}

Pane Pane::Toggle(std::string name) const {
    const Pane pane = SwitchLook(std::move(name));
    pane.MakeTapTarget<::Toggle>()->checkMark = pane.Part("CheckMark");
    return pane;
}

Pane Pane::Choice(std::string name, const std::vector<Entry>& options) const {
    const Pane choice = Group(std::move(name)).Row(6).Even();
    const Ref<ToggleGroup> group = choice->Add<ToggleGroup>();
    for (const Entry& entry : options) {
        const Pane option = choice.OptionLook(entry.name, entry.key);
        const Ref<::Toggle> toggle = option.MakeTapTarget<::Toggle>();
        toggle->checkMark = option.Part("CheckMark");
        toggle->group = group;
        // Compares addresses and not names, so just the first entry starts on even if two are
        // alike. With no options the loop does not run, and front() is not reached.
        toggle->SetOn(&entry == &options.front());
    }
    return choice;
}
