/*
 * Computes points on the body and cabin from the numbers of a CarShape. Each point is first found
 * in a boxy form, by Plan and BoxWall or BoxCabin, and then goes through Swell once, as the last
 * step. Parts that share an edge in the boxy form therefore still share it when finished. The
 * constructor prepares the waist's height curve and the stations, which the other methods only
 * read.
 */
#include "content/models/cars/car_surface.h"

namespace {

constexpr float kShoulderHeight = 0.1f, kShoulderWidth = 0.075f;
constexpr float kTuck = 0.055f;  // how far the sills are drawn in
constexpr float kCrown = 0.045f; // of hood and roof
constexpr float kDome = 0.04f;   // what the roof has on top of that
constexpr float kTaper = 0.06f;  // share of the width lost at the ends
constexpr float kEndBow = 0.42f; // how far the corners are swept back, as a share of their radius
// Near by, and from the middle distance. An arch needs enough that its lip still hides the wall's edge.
constexpr int kCornerSteps[] = {4, 2}, kArchSteps[] = {8, 5};

float Squared(float value) { return value * value; }

} // namespace

// Keeps a reference to the shape, which must outlive the surface.
CarSurface::CarSurface(const CarShape& of, Detail detail) : shape(of) {
    const int cornerSteps = kCornerSteps[int(detail)], archSteps = kArchSteps[int(detail)];
    const float half = shape.length / 2, cowl = shape.windscreen.foot;
    const float tailDrop = shape.tail == CarShape::Tail::Trunk ? 0.03f : 0;
    // The wings must clear the wheels however low the nose is.
    const float overWheel = std::max(
        Lerp(shape.waist, shape.nose, 0.8f * Squared(InverseLerp(cowl, half, shape.frontAxle)) + 0.1f),
        shape.wheelRadius + shape.ArchRadius() + 0.085f);
    // Keyed by z, from tail to nose. Plan never passes half the length, so the first and last keys
    // lie beyond the car. On the Sports the wheel decides overWheel: 0.335 + 0.385 + 0.085 =
    // 0.805, above the blend of 0.774.
    waist_.keys = {{-half - 0.6f, shape.tailTop - 4 * tailDrop},
                   {shape.rearAxle, shape.tailTop},
                   {cowl - 0.3f, shape.waist},
                   {shape.frontAxle + 0.1f, overWheel},
                   {half, shape.nose},
                   {half + 0.6f, 3 * shape.nose - 2 * overWheel}};

    for (const float end : {-1.f, 1.f}) {
        for (int i = 0; i <= cornerSteps; ++i)
            stations_.push_back(end * Lerp(CornerStart(), CornerEnd(), float(i) / float(cornerSteps)));
        stations_.push_back(end * (CornerEnd() + End()) / 2);
    }
    // Hem jumps at the edge of an arch, so there is a station on the edge and another just inside
    // it. On the Hatchback they are 5 mm apart, and the hem rises between them from 0.19 to 0.38.
    for (const float axle : {shape.frontAxle, shape.rearAxle}) {
        for (const float side : {-1.f, 1.f}) stations_.push_back(axle + side * shape.ArchRadius());
        for (int i = 0; i <= archSteps; ++i)
            stations_.push_back(axle + shape.ArchRadius() *
                                           std::cos(Lerp(0.16f, kPi - 0.16f, float(i) / float(archSteps))));
    }
    // The side between the wheels is all but straight, and these only catch the light near by.
    if (detail == Detail::Near) {
        for (const float share : {0.37f, 0.63f})
            stations_.push_back(Lerp(shape.rearAxle, shape.frontAxle, share));
    }
    // Stations() copies them in this order and relies on it.
    std::ranges::sort(stations_);
}

// Takes its ends in either order and returns them ascending. Stations within 2 mm of an end are
// dropped, which avoids sliver faces.
std::vector<float> CarSurface::Stations(float from, float to) const {
    const auto [low, high] = std::minmax(from, to);
    std::vector<float> found{low};
    for (const float station : stations_) {
        if (station > low + 0.002f && station < high - 0.002f) found.push_back(station);
    }
    found.push_back(high);
    return found;
}

// Over a wheel this is a circle about the hub: 0.32 + 0.37 = 0.69 above the Hatchback's axles. The
// millimetre of slack makes a station on the very edge count as sill despite rounding.
float CarSurface::Hem(float along) const {
    const float fromAxle = std::min(std::abs(along - shape.frontAxle), std::abs(along - shape.rearAxle));
    if (fromAxle > shape.ArchRadius() - 0.001f) return shape.sill;
    return shape.wheelRadius + std::sqrt(Squared(shape.ArchRadius()) - Squared(fromAxle));
}

float CarSurface::Waist(float along) const { return waist_.At(Plan(along).first.y); }

std::pair<Vec2, Vec2> CarSurface::Plan(float along) const {
    const float reach = std::abs(along), turn = InverseLerp(CornerStart(), CornerEnd(), reach) * kPi / 2;
    const Vec2 outward(std::cos(turn), std::sin(turn)), flip(1, Sign(along));
    const Vec2 centre(LidHalfWidth() - std::max(reach - CornerEnd(), 0.f), std::min(reach, CornerStart()));
    return {(centre + outward * shape.corner) * flip, outward * flip};
}

// The wall is widest at 55% of the way from sill to waist. Both curves of the barrel are flat
// there, so the change of factor leaves no crease.
Vec3 CarSurface::BoxWall(float along, float y, float proud) const {
    const auto [outline, outward] = Plan(along);
    const float waist = Waist(along), widest = Lerp(shape.sill, shape.waist, 0.55f);
    const float shoulder = kShoulderWidth * Squared(std::max(1 - (waist - y) / kShoulderHeight, 0.f));
    const float barrel = (y < widest ? kTuck : 0.03f) * Squared((y - widest) / (widest - shape.sill));
    const Vec2 point = outline + outward * (proud - shoulder - barrel);
    return {point.x, y, point.y};
}

// The powers keep taper and sweep close to the ends: halfway to the nose the taper is only 1/16 of
// its full 6%. At x = 0 nothing is swept back, so the car keeps its length.
Vec3 CarSurface::Swell(Vec3 point) const {
    const float across = Squared(point.x / shape.HalfWidth()), lengthwise = point.z / (shape.length / 2);
    const float atEnd = Squared(Squared(lengthwise));
    return {point.x * (1 - kTaper * atEnd),
            point.y + kCrown * (1 - across) * InverseLerp(shape.bumper, shape.nose, point.y),
            point.z - kEndBow * shape.corner * across * atEnd * atEnd * Sign(point.z)};
}

Vec3 CarSurface::Wall(float along, float y, float proud) const { return Swell(BoxWall(along, y, proud)); }

// The deck may reach 2 mm past the wall's top, so that they overlap.
Vec3 CarSurface::Deck(float along, float x) const {
    const Vec3 edge = BoxWall(along, Waist(along), 0);
    return Swell({std::min(x, edge.x + 0.002f), edge.y, edge.z});
}

// The foot stands on the wall's top. `offCentre` is 0 midway between the windscreen's head and the
// back's, and 1 at both, so those two must differ. Crown and dome are taken off the height here
// because Swell and Canopy add them again. At half the rise the side has gone only 37% of its way
// inward, which makes it bulge.
Vec3 CarSurface::BoxCabin(CarShape::Post post, float rise) const {
    const Vec3 foot = BoxWall(post.foot, Waist(post.foot), 0);
    const float offCentre =
        Squared(2 * (post.head - shape.back.head) / (shape.windscreen.head - shape.back.head) - 1);
    const Vec3 head(shape.HalfWidth() - kShoulderWidth - shape.lean - 0.02f * offCentre,
                    shape.roof - kCrown - kDome - shape.droop * offCentre, post.head);
    const float bent = 0.65f * rise + 0.35f * rise * rise * rise;
    return foot + (head - foot) * Vec3(bent, rise, 0.65f * rise + 0.35f * bent);
}

Vec3 CarSurface::Cabin(CarShape::Post post, float rise) const { return Swell(BoxCabin(post, rise)); }

float CarSurface::FullBow(bool front) const {
    if (front) return shape.rugged ? 0.07f : 0.15f;
    return shape.tail == CarShape::Tail::Trunk ? -0.1f : 0;
}

// Full in the middle and zero at the cabin's corners. It is the same parabola as in Canopy at rise
// 0, so a panel cut with it meets the glass.
float CarSurface::Bow(float x, bool front) const {
    return FullBow(front) * (1 - Squared(x / BoxCabin(front ? shape.windscreen : shape.back, 0).x));
}

// `over` = 0.5 is halfway up the windscreen, 1.5 the middle of the roof and 2.5 halfway down the
// back. At `across` = 1 dome and bow vanish, which leaves the very edge that Cabin gives for the
// same post and rise.
Vec3 CarSurface::Canopy(float over, float across) const {
    const float back = Clamp01(over - 1), rise = std::min({over, 3 - over, 1.f});
    const Vec3 edge = BoxCabin({Lerp(shape.windscreen.foot, shape.back.foot, back),
                                Lerp(shape.windscreen.head, shape.back.head, back)},
                               rise);
    const float bow = Lerp(FullBow(true), FullBow(false), back) * (1 - 0.35f * rise);
    const float dome = kDome * rise * (1 - Squared(across * across * across));
    return Swell({edge.x * across, edge.y + dome, edge.z + bow * (1 - Squared(across))});
}
