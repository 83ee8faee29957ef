/*
 * Hangs two framed panes in a doorway, each a moving thing of its own with a collider, under one
 * rail along the top.
 */
#include "content/world/pieces/sliding_doors.h"

#include "content/models/finishes.h"

namespace {

constexpr float kFrame = 0.06f, kDepth = 0.05f; // m

void Leaf(const Site& leaf, Vec2 size, Color frame) {
    const Shaper pen = leaf.Near();
    for (const float x : {-1.f, 1.f})
        pen.Box({x * (size.x - kFrame) / 2, size.y / 2, 0}, {kFrame, size.y, kDepth}, frame, 0.01f);
    for (const float y : {kFrame / 2, size.y - kFrame / 2, 1.05f})
        pen.Box({0, y, 0}, {size.x, y == 1.05f ? 0.04f : kFrame, kDepth}, frame, 0.01f);
    const Vec2 pane = size - Vec2(2 * kFrame);
    pen.With(Finishes::Get().glass)
        .Panel({0, size.y / 2, 0}, pane, Palette::kPane.WithAlpha(0.15f),
               Palette::kPaneSheen.WithAlpha(0.3f));
    leaf.Solid({}, {size.x, size.y, kDepth});
}

} // namespace

void SlidingDoors(const Site& doorway, std::string name, Vec2 size, Color frame) {
    const Site doors = doorway.Group(std::move(name));
    const Vec2 leaf(size.x / 2 + kFrame / 2, size.y - 0.02f); // They overlap a little in the middle.
    // Half a frame's depth to either side puts the leaves in neighbouring planes, so that one can
    // slide past the other.
    for (const auto& [side, leafName] : {std::pair{-1.f, "LeftLeaf"}, {1.f, "RightLeaf"}})
        Leaf(doors.At({side * size.x / 4, 0, side * kDepth / 2}).Moving(leafName), leaf, frame);
    // Long enough for open leaves: in a doorway 4 wide a leaf then ends at 4.015 from the middle,
    // and the rail at 4.1.
    doors.Shell().Box({0, size.y + 0.05f, 0}, {size.x * 2 + 0.2f, 0.1f, 0.16f}, frame, 0.02f);
}
