#pragma once

#include "engine/ui/ui_rect.h"

// Slides and turns a picture of the ground under its target, so that the way the camera looks is up. The pins
// of what lies beyond its rectangle stay at the edge.
class Minimap final : public Component {
public:
    struct Pin {
        Ref<Object> place; // The pin shows while this is active.
        Ref<UiRect> icon;
    };

    Ref<Object> target;
    Ref<UiRect>
        picture; // north up, with the origin in its middle; it and the icons are anchored at the centre
    float metresShown = 400; // by the picture, each way
    float unitsPerMetre = 1;
    Vec2 reach{85}; // of the pins, from the centre
    std::vector<Pin> pins;

private:
    void OnAfterFrame() override;
};
