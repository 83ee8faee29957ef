#pragma once

#include "engine/ui/scroll_view.h"

namespace ZEB::Localization {

class LangToggle;

// Slides the list of languages on its object in and out, scrolled to the current one.
class SlidingPanel : public Component {
public:
    bool default_hidden = true;
    Ref<Object> Rotator; // an arrow that turns with it
    Ref<ScrollView> scroller;
    Vec2 slide_direction;         // where it is when shown, in its own sizes
    float sliderDeuration = 0.5f; // seconds
    bool sliderShown = false, isMoving = false;

    virtual void Init();
    // Shows or hides it, from wherever it is.
    void ShowMenu();
    void OnStopMove() { isMoving = false; }
    Vec2 GetSlidingTarget(bool show, const Rect& rect) const {
        return show ? rect.Size() * slide_direction : Vec2();
    }
    // From 0 for the first toggle to 1 for the last.
    float GetScrollPos(int active_item) const;
    void ScrollToActive(float pos);

private:
    void OnInit() override;
    void OnStart() override { Init(); }
    void ScrollToLanguage();
    void Turn(float degrees);

    Ref<UiRect> Slider_;
    std::vector<Ref<LangToggle>> children_;
    float angle_ = 0;
};

} // namespace ZEB::Localization
