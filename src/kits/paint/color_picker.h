#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

// A field of colours to pick from with a finger. Across it runs the hue; up it the value or the
// saturation, by its mode, while the other comes from SetShade.
class ColorPicker final : public Control, public DragListener {
public:
    enum class Mode { HueValue, HueSaturation };

    Ref<Image> field;   // shows the colours, and is what the finger touches
    Ref<UiRect> marker; // over the colour that is picked
    Event<Color> changed;

    Color CurrentColor() const;
    void SetMode(Mode mode);
    // The third of hue, saturation and value, from 0 to 1.
    void SetShade(float shade);
    // Raises `changed` when the colour is another.
    void SetColor(Color color);

    void OnInit() override;

private:
    void OnPress(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void Pick(Vec2 place); // 0 to 1 across and up
    void Redraw();
    void ArrangeChildren() override;

    Mode mode_ = Mode::HueValue;
    float hue_ = 0, up_ = 1, shade_ = 1;
};
