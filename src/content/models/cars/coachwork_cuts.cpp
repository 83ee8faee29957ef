/*
 * Cuts the car's surface into the panels and patches that the rest of the coachwork is drawn with.
 * Each cutter pairs a function from two parameters to a point with the samples at which to take
 * it, and the caller then chooses colour, lining and lift. The remaining helpers give places: a
 * point or a frame on the wall or bumper, and the stations where neighbouring pieces divide.
 */
#include "content/models/cars/coachwork.h"

// `surface` is built from `shape`, and members are set up in the order of their declaration, so
// `shape` has to be declared first.
Coachwork::Coachwork(CarStyle style, Build build, Detail of)
    : shape(CarShape::Of(style)), detail(of), surface(shape, of), style_(style), build_(build) {}

SkinPanel Coachwork::WallPanel(float from, float to, float bottom, float top) const {
    const auto heights = [&](float along) {
        const float waist = surface.Waist(along), low = std::max(bottom, surface.Hem(along));
        // From the middle distance the door's foot need only be met where a panel ends.
        const bool end = along == std::min(from, to) || along == std::max(from, to);
        Samples levels{bottom};
        // Adds rows where other pieces meet the wall. A row that is not wanted repeats the bottom
        // and is not dropped, so that all stations of a panel have the same number of rows.
        for (const float level : {DoorBottom(), shape.bumper}) {
            if (level > bottom && level < top)
                levels.push_back(Near() || end || level == shape.bumper ? level : bottom);
        }
        if (top == kToWaist) levels.push_back(waist - 0.1f);
        if (top == kToWaist && Near()) levels.push_back(waist - 0.045f);
        levels.push_back(std::min(top, waist));
        // Rows below the hem are pushed up onto it. With a hem at 0.6, rows at 0.2, 0.3, 0.5 and
        // 0.8 become 0.6, 0.6, 0.6 and 0.8.
        for (float& level : levels) level = std::max(level, low);
        return levels;
    };
    return {[&](float along, float y) { return surface.Wall(along, y); }, surface.Stations(from, to),
            heights};
}

SkinPanel Coachwork::WingTop(float from, float to) const {
    const auto top = [&](float along, float share) {
        // Begins at the half width where LidPanel stops, so wing and lid share an edge.
        return glm::mix(surface.Deck(along, surface.LidHalfWidth()), surface.Deck(along, kToEdge), share);
    };
    return {top, surface.Stations(from, to), Samples{0, 1}};
}

// `from` and `to` are shares of the way from the foot of the glass to the end of the car.
SkinPanel Coachwork::LidPanel(bool front, float from, float to) const {
    const float half = surface.LidHalfWidth(), end = front ? surface.CornerEnd() : -surface.CornerEnd();
    const auto lid = [&](float share, float x) {
        // The edge by the glass follows its bow, while at share 1 the bow cancels out and the far
        // edge is straight.
        const float start = (front ? shape.windscreen : shape.back).foot + surface.Bow(x, front);
        return surface.Deck(start + (end - start) * share, x);
    };
    // About 4.5 steps to a unit of length, and at least one. On a lid of length 1, the share from
    // 0.07 to 1 gives 5 and the cowl's 0.07 gives 1.
    const int steps =
        1 + int(4.5f * (to - from) * std::abs(end - (front ? shape.windscreen : shape.back).foot));
    return {lid, SkinPanel::Steps(from, to, Steps(steps)), SkinPanel::Steps(-half, half, Steps(4))};
}

SkinPanel Coachwork::CabinPanel(Post from, Post to, float bottom, float top, int steps) const {
    const auto side = [&](float share, float rise) {
        return surface.Cabin({glm::mix(from.foot, to.foot, share), glm::mix(from.head, to.head, share)},
                             rise);
    };
    return {side, SkinPanel::Steps(0, 1, steps),
            SkinPanel::Steps(bottom, top, top - bottom > 0.5f ? Steps(3) : 1)};
}

SkinPanel Coachwork::CanopyPanel(const Samples& over, const Samples& across) const {
    return {[&](float a, float b) { return surface.Canopy(a, b); }, over, across};
}

SkinPanel Coachwork::Badge(float from, float to, float upper, float lower, float proud) const {
    const auto patch = [&](float along, float depth) {
        return surface.Wall(along, surface.Waist(along) - depth, proud);
    };
    // The walls have a row 0.1 below the waist. A patch that spans it takes a row there too, or it
    // would cut straight across the bend.
    return {patch, surface.Stations(from, to),
            upper < 0.09f && lower > 0.11f ? Samples{upper, 0.1f, lower} : Samples{upper, lower}};
}

Vec3 Coachwork::OnBumper(float along, float y, float proud) const {
    const float height = (y - shape.sill) / (shape.bumper - shape.sill);
    // Full up to 0.7 of the height, then rounded off to nothing at the top: 0.85 gives 0.75.
    // Heights below the sill count as full.
    const float ledge = 1 - std::pow(std::max(height - 0.7f, 0.f) / 0.3f, 2.f);
    // The ledge grows from nothing at the wheel arch to its full depth at the corner, so the
    // bumper starts flush.
    const float atEnd =
        SmoothStep(0, 1, InverseLerp(std::abs(BumperStart(along > 0)), surface.CornerEnd(), std::abs(along)));
    return surface.Wall(along, y, proud + ledge * atEnd * (shape.rugged ? 0.09f : 0.055f));
}

SkinPanel Coachwork::BumperPatch(float from, float to, float bottom, float top, float proud) const {
    const auto patch = [&](float along, float share) {
        // Bottom and top are shares of the height from sill to bumper, unlike the plain height
        // that OnBumper takes.
        return OnBumper(along, glm::mix(shape.sill, shape.bumper, share), proud);
    };
    return {patch, surface.Stations(from, to), SkinPanel::Steps(bottom, top, top - bottom > 0.3f ? 2 : 1)};
}

Shaper Coachwork::OnWall(const Shaper& pen, float along, float y, float proud) const {
    // The frame's y axis points out of the wall and its z axis along it, which is what discs and
    // lathes need to stand on the panel.
    const Vec3 point = surface.Wall(along, y, proud), forward = surface.Wall(along + 0.01f, y, proud) - point;
    return pen.At(point, LookRotation(forward, glm::cross(kUp, forward)));
}

void Coachwork::Unseen(const SkinPanel& panel, const Shaper& pen) const {
    if (build_ == Build::InPieces) panel.Lining(pen, Palette::kPrimer);
}

float Coachwork::BumperStart(bool front) const {
    return front ? shape.frontAxle + shape.ArchRadius() : shape.rearAxle - shape.ArchRadius();
}

CarShape::Post Coachwork::RearDoorPost() const {
    // A door that ends ahead of the last window gets an upright post; otherwise it takes the slant
    // of the window's end.
    return shape.rearDoorEnd > shape.lastWindow.foot ? Post{shape.rearDoorEnd, shape.rearDoorEnd}
                                                     : shape.lastWindow;
}
