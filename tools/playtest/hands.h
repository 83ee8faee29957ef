#pragma once

#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "playtest/playthrough.h"

// What commands share: finding things on the screen, and touching them as a player does.

// The visible widget of that name, which may begin with those of objects above it: "Row2/BuyButton". Of
// several it is the topmost that is tappable, or else the topmost.
std::optional<Widget> FindWidget(const Playthrough& game, std::string_view name);
// A ScriptError unless a tap would reach it.
Widget RequireTappable(const Playthrough& game, std::string_view name);

// The nearest active object of that name, which may begin with those of objects above it: "Line0/StockZone".
// Each word may hold wildcards: "*Ghost".
Ref<Object> FindObject(std::string_view path, Vec3 from = {});
// A ScriptError if there is none. "guide" is the tutorial's marker, which stands where the screen points, so
// that a script can follow the game without naming its targets.
Ref<Object> NearestObject(std::string_view path, Vec3 from);
constexpr std::string_view kGuide = "guide", kGuideMarker = "TutorialMarker";

// These last for at least a frame, and run one more after letting go.
void Drag(Playthrough& game, Vec2 from, Vec2 to, double seconds);
inline void Press(Playthrough& game, Vec2 point, double seconds = 0) { Drag(game, point, point, seconds); }
void PressKey(Playthrough& game, Key key, double seconds = 0);
