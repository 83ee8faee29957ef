#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"

class Joystick;

// Shows a hint over the joystick until that is first dragged.
class JoystickTutorial final : public Component {
public:
    static constexpr std::string_view JOYSTICK_TUTORIAL_COMPLETE_KEY = "JOYSTICKTUTORIALCOMPLETEKEY";

    Ref<Joystick> joystick;
    Ref<Object> joystickTutorial;

private:
    void OnStart() override;
    void Complete();
};

// A hand that points to and fro, also while the game is paused.
class TutorialHandAnim2 final : public Component {
public:
    Ref<UiRect> hand, shadow;

private:
    void OnStart() override;
    void OnEnable() override;

    std::array<Tween, 3> tweens_;
};

// Fades the image on its object out and in again for as long as it is enabled.
class ImageLoopFader final : public Component {
public:
    float fadeDuration = 1;

private:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override { fadeTween_.Kill(); }

    Ref<Image> image_;
    Color shown_;
    Tween fadeTween_;
};
