/*
 * Advances two timed progress widgets frame by frame and recolours a button's graphics to match
 * its state.
 */
#include "game/core/menu/menu_widgets.h"

void CircleSlider::OnFrame() {
    if (!b) return;
    Image& image = *object->Get<Image>();
    image.SetFillAmount(time_ += Time::Delta() * speed);
    if (progress) progress->SetText(fmt::format("{}%", static_cast<int>(image.FillAmount() * 100)));
    // Reset after drawing, so the frame that passes 1 is still shown before the next round.
    if (time_ > 1) time_ = 0;
}

void SliderRunTo1::OnFrame() {
    if (!b) return;
    object->Get<Slider>()->SetValue(time_ += Time::Delta() * speed);
    if (time_ <= 1) return;
    b = false;
    time_ = 0;
}

void PressedBtn::Show(Color Control::Tints::* state) {
    if (object->Children().empty()) return;
    const Color color = object->Get<Button>()->tints.*state;
    for (const Ref<Graphic>& graphic : object->GetAllInChildren<Graphic>()) graphic->color = color;
}
