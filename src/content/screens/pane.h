#pragma once

#include "content/screens/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

// Points of a parent to pin a pane to.
namespace At {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace At

// A piece of interface while it is being described:
//
//     const Pane sale = Panel(hud, "CarSalePanel").Centered({560, 0}).Column();
//     sale.Title("CarSaleTitle");
//     ui->carIcon = sale.Picture("CarIcon").Height(160);
//     ui->saleBtn = sale.Button("SaleButton", "Sell", Style::Money).WithIcon("cash");
//
// A method with a `name` adds a child and gives that child; the others change this pane and give it back. A
// `key` is a translation's, and an `icon` a name in the icon font. A side of no size fits its content, or,
// across a row or column, fills it. A pane converts to a Ref of its object or of a component of it.
class Pane {
public:
    struct Entry {
        std::string name;
        std::string key;
    };

    // Goes on describing an object that is on a canvas.
    Pane(Ref<Object> object, Color ink = Palette::kText);

    // Raised for every button and toggle as it is built: the one place to give them all a click sound.
    static Event<Object&>& TapTargetBuilt();

    // Place and size

    Pane Size(Vec2 size) const;
    Pane Width(float width) const;
    Pane Height(float height) const;
    // Takes a share of what is left in its row or column.
    Pane Grow(float share = 1) const;
    // These three also take it out of its parent's row or column. `inset` counts towards the middle.
    Pane Pin(Vec2 at, Vec2 inset = Vec2(Theme::kMargin)) const;
    Pane Centered(Vec2 size = {}) const { return Pin(At::kCenter).Size(size); }
    Pane Stretch(Vec2 margin = {}) const;
    // To the right and up, from where it is pinned.
    Pane Shift(Vec2 offset) const;

    // The layout of its children

    Pane Column(float gap = Theme::kGap) const;
    Pane Row(float gap = Theme::kGap) const;
    Pane Cells(Vec2 cellSize, float gap = Theme::kGap) const;
    // These two are for a row or column.
    Pane Padding(Vec2 padding) const;
    Pane Even() const;
    // Of its children in a row or column; of its text in a label.
    Pane Align(TextAnchor alignment) const;

    // Look and state

    Pane Backed(Theme::Shape shape, Color color) const;
    Pane Tinted(Color color) const;
    Pane Inactive() const;
    // Gives it a canvas group, shown or faded out and untouchable.
    Pane Fading(bool shown = false) const;
    // Touches go through it and through all that it holds by now.
    Pane Untouchable() const;
    // While it is up, play hears no key, and the back key presses its way back. A panel `beside` play
    // takes only the back key.
    Pane CoversPlay(bool beside = false) const;
    // A button that the back key presses, on the screen that it closes.
    Pane GoesBack() const;

    // The text of a label, button or price tag

    Pane Key(std::string_view key) const;
    // As it stands, in every language.
    Pane Text(std::string_view text) const;
    Pane FontSize(float size) const;
    Pane Bold() const;
    Pane Quiet() const { return FontSize(Theme::kSmallText).Tinted(Palette::kQuietText); }
    // Before all else in a button or row.
    Pane WithIcon(std::string_view icon) const;
    Pane OnClick(Action action) const;

    // Containers

    Pane Group(std::string name) const;
    Pane Card(std::string name) const;
    Pane Spacer() const { return Group("Spacer").Grow(); }
    // A caption on the left; add what it is the caption of.
    Pane Field(std::string name, std::string_view key) const;
    // It grows to fill its row or column. Its rows go into its Content().
    Pane ScrollList(std::string name, bool horizontal = false) const;
    Pane Content() const { return Part("Content"); }
    // A dimmer over the whole screen with a titled panel in its middle, whose column is its Content(). The
    // button "CloseButton" in the panel's corner does what you give it to do, and the back key presses it.
    Pane Dialog(std::string name, std::string_view titleKey, float width = 620) const;

    // Things to look at

    Pane Label(std::string name, std::string_view key = {}) const;
    Pane Title(std::string_view key) const;
    Pane Icon(std::string name, std::string_view icon, float size = 32) const;
    Pane Picture(std::string name, SpritePtr sprite = nullptr) const;
    // Its own label is for the sum.
    Pane PriceTag(std::string name) const;
    // Its Slider shows the value, and cannot be moved by hand.
    Pane ProgressBar(std::string name, float maximum = 1, Color color = Palette::kSafetyYellow) const;

    // Things to touch

    // A row: it can hold more than its caption.
    Pane Button(std::string name, std::string_view key, Style style = Style::Plain) const;
    Pane Button(std::string name, Style style = Style::Plain) const {
        return Button(std::move(name), {}, style);
    }
    Pane RoundButton(std::string name, std::string_view icon, Style style = Style::Glass,
                     float size = 72) const;
    // A button that is a row of a list. Its Part("Selection") is a frame, inactive at first.
    Pane ListRow(std::string name) const;
    // Buttons whose state other code keeps, by showing their Part("CheckMark"), inactive at first.
    Pane Switch(std::string name) const;
    Pane Option(std::string name, std::string_view key = {}) const;
    // The same two looks as Toggles, which keep their own state. In a Choice the first is on.
    Pane Toggle(std::string name) const;
    Pane Choice(std::string name, const std::vector<Entry>& options) const;
    Pane Slider(std::string name, float minimum = 0, float maximum = 1) const;
    // A field of colours with a ColorPicker on it, and a ring over the one picked.
    Pane ColorField(std::string name, Vec2 size) const;

    // What has been built. Asking for what is not there throws MissingReference.

    Pane Part(std::string_view name) const { return {object_->Require(name), ink_}; }
    Object* operator->() const { return &*object_; }
    operator Ref<Object>() const { return object_; }
    template <std::derived_from<Component> T>
    operator Ref<T>() const {
        return As<T>();
    }
    // On its object, or else the first under it.
    template <class T>
    Ref<T> As() const {
        const Ref<T> found = std::same_as<T, ::Label> ? Caption().object_->template Get<T>()
                                                      : object_->GetInChildren<T>(Search::AlsoInactive);
        if (!found) ThrowLacks(typeid(T));
        return found;
    }

private:
    UiRect& Box() const { return *object_->Get<UiRect>(); }
    Pane Stacked(bool inRow, float gap) const;
    // This if it is a label; else its child "Caption", which is added if need be.
    Pane Caption() const;
    void ShareRowTextSize() const;
    Pane SwitchLook(std::string name) const;
    Pane OptionLook(std::string name, std::string_view key) const;
    Pane Track(Color fill, float thickness) const;
    template <class T>
    Ref<T> MakeTapTarget() const;
    [[noreturn]] void ThrowLacks(const std::type_info& type) const;

    Ref<Object> object_;
    Color ink_; // of the texts and icons in it
};

// A new canvas over the whole screen. The pane is its safe area; the canvas is on that object's parent.
Pane ScreenCanvas(std::string name, int order = 0, Ref<Object> parent = {});
// A canvas that stands in the world, to be read along the forward of its object.
Pane WorldSign(Ref<Object> parent, std::string name, Vec2 size, float metresPerUnit = 0.01f);
// A dark rounded plate.
Pane Panel(const Pane& parent, std::string name);
