#include "framework/core/ui/click_widgets.h"

#include "engine/animation/animator.h"
#include "framework/core/layout/rect_transform_utils.h"

namespace ZEB {
namespace {

// A control's animation scales it about its middle, and plays while the game is paused.
void PrepareForAnimation(const Control& control, bool centerPivot) {
    if (const auto animator = control.object->Get<Animator>()) animator->unscaled = true;
    if (centerPivot) RectTransformUtils::CenterPivot(control.Box());
}

} // namespace

void ButtonClickHandler::OnInit() {
    button = object->Get<Button>();
    button->clicked += {this, &ButtonClickHandler::OnButtonClick};
    PrepareForAnimation(*button, center_pivot);
}

void ToggleButton::OnInit() {
    toggle = object->Get<Toggle>();
    toggle->changed += {this, &ToggleButton::OnValueChanged};
    PrepareForAnimation(*toggle, center_pivot);
}

} // namespace ZEB
