/*
 * Shows a joystick prompt until the first drag, moves a hand and its shadow in a loop, and fades
 * an image out and in. The prompt depends on the save, while the other two start their motion
 * afresh when they are enabled.
 */
#include "game/core/tutorial/tutorial_widgets.h"

#include "engine/storage/save_file.h"
#include "kits/touch/joystick.h"

namespace {

constexpr float kHandStroke = 0.5f; // seconds
constexpr Vec2 kHandEnd{75, 30}, kShadowEnd{-15, -15};
constexpr float kShadowShrink = 0.8f;

} // namespace

void JoystickTutorial::OnStart() {
    // A saved key takes the same way out as a first drag, before anything is shown or subscribed
    // to.
    if (SaveFile::Has(JOYSTICK_TUTORIAL_COMPLETE_KEY)) return Complete();
    joystickTutorial->SetActive(true);
    joystick->dragStarted += {this, &JoystickTutorial::Complete};
}

void JoystickTutorial::Complete() {
    SaveFile::Save(JOYSTICK_TUTORIAL_COMPLETE_KEY, true);
    joystickTutorial->SetActive(false);
    Destroy();
}

void TutorialHandAnim2::OnStart() {
    // Each stroke runs forth and back, so 0.5 seconds makes a cycle of one second. The shadow's
    // end scale is relative: 1 becomes 0.8.
    tweens_ = {Tweens::Field(hand, &UiRect::position, kHandEnd, kHandStroke),
               Tweens::Field(shadow, &UiRect::position, kShadowEnd, kHandStroke),
               Tweens::Scale(shadow->object, shadow->object->LocalScale() * kShadowShrink, kHandStroke)};
    for (const Tween& tween : tweens_)
        tween.Eased(Ease::Linear).Looped(Tween::kForever, LoopKind::Yoyo).Unscaled();
}

void TutorialHandAnim2::OnEnable() {
    for (const Tween& tween : tweens_) tween.Restart();
}

void ImageLoopFader::OnInit() {
    image_ = object->Get<Image>();
    // Taken before a fade can change it, as OnEnable starts from this colour.
    shown_ = image_->color;
}

// From its full colour, or it would grow fainter with every time that it is switched off half way.
void ImageLoopFader::OnEnable() {
    image_->color = shown_;
    fadeTween_ = Tweens::Field(image_, &Image::color, shown_.WithAlpha(0), fadeDuration)
                     .Eased(Ease::InOutSine)
                     .Looped(Tween::kForever, LoopKind::Yoyo);
}
