/*
 * Keeps a colour as hue, a height in the field and a shade, where the mode decides which of the
 * last two is saturation and which is value. Presses and drags go through Pick, while a new shade,
 * colour or mode repaints the field. Listeners are told after the fields and the marker are up to
 * date.
 */
#include "kits/paint/color_picker.h"

#include "engine/ui/ui_rect.h"

namespace {

constexpr Int2 kFieldTexels{64, 16};

// Each channel is the value less a dip set by its distance around the hue circle. Hue 1/3 at full
// saturation and value gives k of 1, 5 and 3, hence 0, 1, 0: pure green.
Color FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float n) {
        const float k = std::fmod(n + hue * 6, 6.f);
        return value - value * saturation * std::max(0.f, std::min({k, 4 - k, 1.f}));
    };
    return {channel(5), channel(3), channel(1), 1};
}

// Hue, saturation and value, each from 0 to 1.
Vec3 ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b}), low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    float hue = 0;
    if (range > 0) {
        // Adding 6 keeps the hue positive when blue exceeds green: (1, 0, 0.5) gives 5.5, not
        // -0.5. Greys skip this division by zero and get hue 0.
        if (high == color.r) hue = std::fmod((color.g - color.b) / range + 6, 6.f);
        else if (high == color.g) hue = (color.b - color.r) / range + 2;
        else hue = (color.r - color.g) / range + 4;
    }
    return {hue / 6, high > 0 ? range / high : 0, high};
}

} // namespace

void ColorPicker::OnInit() {
    Control::OnInit();
    if (!field) field = object->Get<Image>();
    Redraw();
}

Color ColorPicker::CurrentColor() const {
    return mode_ == Mode::HueValue ? FromHsv(hue_, shade_, up_) : FromHsv(hue_, up_, shade_);
}

void ColorPicker::SetMode(Mode mode) {
    // The colour must be read before the mode changes, as the same numbers mean another colour
    // afterwards.
    const Color kept = CurrentColor();
    mode_ = mode;
    SetColor(kept);
    Redraw();
}

void ColorPicker::SetShade(float shade) {
    const Color before = CurrentColor();
    shade_ = Clamp01(shade);
    Redraw();
    if (CurrentColor() != before) changed(CurrentColor());
}

void ColorPicker::SetColor(Color color) {
    const Color before = CurrentColor();
    const Vec3 hsv = ToHsv(color);
    hue_ = hsv.x;
    up_ = mode_ == Mode::HueValue ? hsv.z : hsv.y;
    shade_ = mode_ == Mode::HueValue ? hsv.y : hsv.z;
    Redraw();
    if (CurrentColor() != before) changed(CurrentColor());
}

void ColorPicker::OnPress(const Pointer& pointer) {
    Control::OnPress(pointer);
    OnDrag(pointer);
}

void ColorPicker::OnDrag(const Pointer& pointer) {
    if (!Interactable()) return;
    const UiRect& box = *field->object->Get<UiRect>();
    const Rect& place = box.Local();
    const Vec2 at = box.ScreenToLocal(pointer.position);
    Pick(glm::clamp((at - place.min) / place.Size(), Vec2(0), Vec2(1)));
}

void ColorPicker::Pick(Vec2 place) {
    const Color before = CurrentColor();
    // Hue 1 is the same red as hue 0, so the cap keeps the right edge distinct. The field's pixels
    // don't depend on the place picked, so moving the marker is enough.
    hue_ = std::min(place.x, 0.999f);
    up_ = place.y;
    ArrangeChildren();
    if (CurrentColor() != before) changed(CurrentColor());
}

// It may be set up before it is first started.
void ColorPicker::Redraw() {
    if (!field) return;
    if (!field->sprite)
        field->sprite = std::make_shared<Sprite>(Sprite{std::make_shared<Texture>(Bitmap(kFieldTexels))});
    Bitmap& texels = field->sprite->texture->Edit();
    for (int y = 0; y < kFieldTexels.y; ++y) {
        for (int x = 0; x < kFieldTexels.x; ++x) {
            // Samples texel centres: the first of 64 columns stands for hue 0.0078.
            const float across = (float(x) + 0.5f) / kFieldTexels.x, up = (float(y) + 0.5f) / kFieldTexels.y;
            texels.At(x, y) =
                ToPixel(mode_ == Mode::HueValue ? FromHsv(across, shade_, up) : FromHsv(across, up, shade_));
        }
    }
    ArrangeChildren();
}

void ColorPicker::ArrangeChildren() {
    if (marker) marker->anchorMin = marker->anchorMax = Vec2(hue_, up_);
}
