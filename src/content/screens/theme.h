#pragma once

#include "content/models/palette.h"
#include "engine/ui/image.h"

// What a button is for, which decides its colours.
enum class Style {
    Plain,
    Primary, // the one thing that a screen invites
    Money,   // pays or earns
    Ad,      // shows an ad first
    Danger,  // cannot be undone
    Glass,   // lies over the view
};

// The measures and shapes of the interface. Lengths are units of a canvas of at least 1280 by 720.
namespace Theme {

inline constexpr float kTapSize = 60; // the least for anything that is touched
inline constexpr float kGap = 14, kPadding = 24, kMargin = 20;
inline constexpr float kSmallText = 20, kBodyText = 24, kButtonText = 26, kTitleText = 36, kSmallestText = 14;

struct Colors {
    Color face, ink;
};
Colors ColorsOf(Style style);

// All are white, to be coloured by their Image, and all but the disc and the ring stretch to any size.
enum class Shape {
    Panel,   // with a soft shadow
    Button,  // with a shadow and a darker lower lip
    Card,    // flat
    Outline, // the edge of a card
    Pill,
    Disc,
    Ring,
};
const SpritePtr& SpriteOf(Shape shape);

} // namespace Theme
