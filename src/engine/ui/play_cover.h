#pragma once

#include "engine/input/input.h"
#include "engine/scene/enrolled.h"

// Marks what covers play: a screen or panel, or a camera that has taken the view from the player. While one
// is up, play hears no key (Input::Coverage), and the back key presses the way back (Button::goesBack) that
// is top-most on the top-most one, where a tap would reach it; nothing, if there is none. With nothing up,
// the back key is play's, for the scene to answer as it will.
class PlayCover final : public Enrolled<PlayCover> {
public:
    // A panel beside play, which the player may walk away from, takes the back key and leaves play the rest.
    bool beside = false;

    // Running, and not switched off by a canvas group at or above it.
    bool Up() const;

    static PlayCoverage Coverage();

private:
    void OnInit() override;
};
