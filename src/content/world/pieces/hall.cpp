/*
 * Puts up walls, roofs and trusses for a hall, with what is drawn, what blocks the way and what
 * the Room knows of its openings all taken from the same lists of Opening. BuildHall turns a site
 * to each of the four sides and hands it to BuildWall, which sweeps from left to right, has
 * WallPainter fill the areas around the openings, frames them and adds colliders. Both sweeps keep
 * the end of the last opening in `done`, so openings must be sorted by `at` and must not overlap.
 * Trusses and the roofs are separate calls that rely on the same sizes.
 */
#include "content/world/pieces/hall.h"

#include "engine/render/room.h"

using namespace Palette;

namespace {

constexpr float kPlinthHeight = 0.9f;

// Windows high above the eye are frosted, which spares drawing the town behind them.
bool IsFrosted(const Opening& opening) { return opening.sill > 2.5f; }

// Inner faces are painted with their light, so that the sun does not show on them.
class WallPainter {
public:
    // `inner_` lies on the far side of the wall and is turned to face the room, so its x runs
    // against the wall's. `light_` stands in for the sun by the direction in which the inner face
    // looks: 0.99 towards +x, 0.89 towards -x, 0.92 towards +z.
    WallPainter(const Site& site, Vec2 size, const WallLook& look)
        : outer_(site.Shell()),
          inner_(site.Shell().With(Finishes::Get().lamp).At({0, 0, kWallThickness}, 180)),
          size_(size),
          look_(look),
          light_(0.94f +
                 0.05f * glm::dot(site.At(kForward).Position() - site.Position(), Vec3(1, 0, -0.4f))) {}

    // Paints one rectangle of wall, in metres from the middle of its foot, as horizontal bands cut
    // to `area`. Bands that miss the area come out empty and are skipped by the methods that draw
    // them, so callers may pass empty areas.
    void Fill(const Rect& area) const {
        const auto band = [&](float bottom, float top) {
            return area.Intersection({{-size_.x, bottom}, {size_.x, top}});
        };
        if (look_.outside != kClear) {
            Outside(band(0, kPlinthHeight), look_.plinth);
            Outside(band(kPlinthHeight, size_.y), look_.outside);
        }
        Inside(band(0, 0.12f), look_.dado.Shaded(0.6f));
        Inside(band(0.12f, look_.dadoHeight), look_.dado);
        Inside(band(look_.dadoHeight, look_.dadoHeight + 0.07f), look_.trim);
        Inside(band(look_.dadoHeight + 0.07f, size_.y - 0.8f), look_.inside);
        // The top 0.8 m is a band of its own because Inside darkens towards the ceiling over that
        // height, and colours blend only between corners. On a wall 2 m high with a dado of 1.2 m,
        // max starts it at 1.27 rather than 1.2, clear of the trim.
        Inside(band(std::max(size_.y - 0.8f, look_.dadoHeight + 0.07f), size_.y), look_.inside);
        if (look_.panelWidth > 0) Ribs(band(kPlinthHeight, size_.y));
    }

private:
    void Outside(const Rect& area, Color color) const {
        // Shaded by height in the whole wall, not in the area, so that pieces beside, below and
        // above an opening match where they meet.
        const auto at = [&](float y) { return color.Shaded(Lerp(0.88f, 1, y / size_.y)); };
        if (!area.Empty()) outer_.Panel(Vec3(area.Center(), 0), area.Size(), at(area.min.y), at(area.max.y));
    }

    void Ribs(const Rect& area) const {
        if (area.Empty()) return;
        // Ribs stand at multiples of panelWidth from the wall's middle, so they line up above and
        // below openings. The left edge counts and the right does not, lest neighbours draw the
        // same rib twice: with 0.5 m, an area from -1.2 to 0.5 gets -1, -0.5 and 0. Needs
        // panelWidth above 0, as Fill checks.
        for (int i = int(std::ceil(area.min.x / look_.panelWidth)); float(i) * look_.panelWidth < area.max.x;
             ++i) {
            outer_.Panel({float(i) * look_.panelWidth, area.Center().y, -0.02f}, {0.09f, area.Size().y},
                         look_.outside.Shaded(0.8f), look_.outside.Shaded(0.88f));
        }
    }

    void Inside(const Rect& area, Color color) const {
        constexpr float kCornerShade = 1; // m
        // Darkens by the distance to the wall's ends and to floor and ceiling: 0.86 at an end, 1
        // from a metre away, and the product of both factors in a corner. x is negated because
        // `inner_` is turned round.
        const auto corner = [&](float x, float y) {
            const float open = Lerp(0.86f, 1, (size_.x / 2 - std::abs(x)) / kCornerShade) *
                               Lerp(0.86f, 1, std::min(y, size_.y - y) / 0.8f);
            return Shaper::Corner{{-x, y, 0}, color.Shaded(light_ * open)};
        };
        const float edge = size_.x / 2, clear = edge - kCornerShade;
        // Cut a metre from either end, so that the shade stays within the end parts. On a wall of
        // 10 m the cuts are at -4 and 4; without them it would blend across the full length.
        for (const auto [from, to] : {std::pair(-edge, -clear), {-clear, clear}, {clear, edge}}) {
            const Rect part = area.Intersection({{from, 0}, {to, size_.y}});
            if (part.Empty()) continue;
            // Starts from max.x, which is the left side as seen from the room, to keep the usual
            // order of corners: up the left side, then down the right.
            inner_.Face({corner(part.max.x, part.min.y), corner(part.max.x, part.max.y),
                         corner(part.min.x, part.max.y), corner(part.min.x, part.min.y)});
        }
    }

    Shaper outer_, inner_;
    Vec2 size_;
    WallLook look_;
    float light_;
};

void FrameOpening(const Site& wall, const Opening& opening, Color trim) {
    const Site site = wall.At({opening.at, opening.sill, kWallThickness / 2});
    const Vec2 size = opening.size;
    // Doorways wider than 4 m get a heavy frame. The depth makes frames stand out 0.04 m from both
    // faces of the wall.
    const float bar = size.x > 4 && opening.sill == 0 ? 0.3f : 0.1f, depth = kWallThickness + 0.08f;
    const Shaper pen = site.Shell();
    for (const Shaper& side : pen.BothSides())
        side.Beam({size.x / 2, 0, 0}, {size.x / 2, size.y, 0}, {bar, depth}, trim);
    // Slightly longer and deeper than the posts, so that their faces do not coincide and flicker.
    pen.Box({0, size.y, 0}, {size.x + bar + 0.02f, bar, depth + 0.02f}, trim);
    if (opening.sill == 0) return;

    pen.Box({}, {size.x + 0.2f, bar, depth + 0.1f}, trim);
    // Aims at panes 0.8 times as wide as high, and at least two. A window of 3 by 1.2 m gives 3.1,
    // so 3 panes, with bars at -0.5 and 0.5.
    const int panes = std::max(2, RoundToInt(size.x / (size.y * 0.8f)));
    for (int i = 1; i < panes; ++i) {
        const float x = size.x * (float(i) / float(panes) - 0.5f);
        pen.Beam({x, 0, 0}, {x, size.y, 0}, {0.06f, 0.06f}, trim);
    }
    const Vec3 middle(0, size.y / 2, 0);
    if (IsFrosted(opening)) {
        const Shaper pane = pen.With(Finishes::Get().lamp);
        pane.Panel(middle, size, kPane, kPaneSheen);
        // A second face, turned to the room, shows white there, while the first shows sky colours
        // to the street.
        pane.At({}, 180).Panel(middle, size, kWhite, kPaneSheen);
    } else {
        pen.With(Finishes::Get().glass)
            .Panel(middle, size, kPane.WithAlpha(0.15f), kPaneSheen.WithAlpha(0.3f));
    }
}

void AddColliders(const Site& site, Vec2 size, const std::vector<Opening>& openings) {
    const auto solid = [&](float from, float to, float bottom) {
        site.Solid({(from + to) / 2, bottom, kWallThickness / 2},
                   {to - from, size.y - bottom, kWallThickness});
    };
    float done = -size.x / 2;
    for (const auto& [at, gap, sill] : openings) {
        // Windows are left solid, so just doorways interrupt the wall.
        if (sill > 0) continue;
        solid(done, at - gap.x / 2, 0);
        // Closes the wall above the doorway and moves `done` past it in the same call. In a wall
        // of 10 by 4 m, a doorway at 1 of 2 by 3 m leaves solids from -5 to 0, from 0 to 2 above 3
        // m, and from 2 to 5.
        solid(at - gap.x / 2, done = at + gap.x / 2, gap.y);
    }
    solid(done, size.x / 2, 0);
}

void AddOpenings(Room& room, const Site& wall, const std::vector<Opening>& openings) {
    for (const Opening& opening : openings) {
        if (IsFrosted(opening)) continue;
        // Takes x from -0.5 to 0.5 and y from 0 to 1 across the opening, and gives the world
        // position half way through the wall.
        const auto corner = [&](float x, float y) {
            return wall
                .At({opening.at + x * opening.size.x, opening.sill + y * opening.size.y, kWallThickness / 2})
                .Position();
        };
        room.openings.push_back({{corner(-0.5f, 0), corner(-0.5f, 1), corner(0.5f, 1), corner(0.5f, 0)}});
    }
}

void HangingLamp(const Shaper& pen) {
    pen.Beam({}, {0, -0.3f, 0}, {0.03f, 0.03f}, kIron);
    pen.Box({0, -0.34f, 0}, {1.7f, 0.08f, 0.3f}, kSlate);
    pen.With(Finishes::Get().lamp).Box({0, -0.4f, 0}, {1.6f, 0.05f, 0.22f}, kLampLight);
}

} // namespace

void BuildWall(const Site& site, Vec2 size, const WallLook& look, const std::vector<Opening>& openings) {
    const WallPainter painter(site, size, look);
    float done = -size.x / 2;
    for (const Opening& opening : openings) {
        const float left = opening.at - opening.size.x / 2, right = left + opening.size.x;
        painter.Fill({{done, 0}, {left, size.y}});
        // Empty for a doorway, whose sill is 0.
        painter.Fill({{left, 0}, {right, opening.sill}});
        painter.Fill({{left, opening.sill + opening.size.y}, {right, size.y}});
        FrameOpening(site, opening, look.trim);
        done = right;
    }
    painter.Fill({{done, 0}, {size.x / 2, size.y}});
    AddColliders(site, size, openings);
}

// The walls have a batch of their own: merged with the street around them, they would make the street seem to
// stand in the room, where its walls cannot hide it.
void BuildHall(const Site& place, const Hall& hall) {
    const Site site = place.Separate("Walls");
    const Vec3 size = hall.size;
    const Vec2 plan(size.x, size.z);
    const auto room = site.Anchor("Room")->Add<Room>();
    room->bounds = Bounds::Around(kUp * (size.y / 2), size).Transformed(room->object->WorldMatrix());
    room->wallThickness = kWallThickness;
    const auto wall = [&](float yaw, float length, float depth, const std::vector<Opening>& openings) {
        // Turned first, then moved out by half the hall's extent that way, so the wall's outer
        // face lies on the edge of `size` and its thickness is taken from the inside. In a hall 20
        // m by 12 m, the front is 20 long and 6 out, the right side 12 long and 10 out.
        const Site face = site.At({}, yaw).At({0, 0, -depth / 2});
        BuildWall(face, {length, size.y}, hall.look, openings);
        AddOpenings(*room, face, openings);
    };
    wall(0, size.x, size.z, hall.front);
    wall(-90, size.z, size.x, hall.right);
    wall(180, size.x, size.z, hall.back);
    wall(90, size.z, size.x, hall.left);

    site.Pave(hall.floor, {-plan / 2.f, plan / 2.f}, hall.floorTint);
    site.ShadeAround({}, plan, 0.8f);
    site.ShadeAround({}, plan, -1.1f);
    site.Roof()
        .With(Finishes::Get().lamp)
        .At({0, size.y - 0.01f, 0}, Euler(180, 0, 0))
        .Patch({}, plan, Lerp(hall.look.inside, kChalk, 0.6f).Shaded(0.87f));
    site.Solid({0, size.y, 0}, {size.x, 0.2f, size.z});
}

void FlatRoof(const Site& site, const Hall& hall) {
    const Vec3 size = hall.size;
    site.Roof().Patch({0, size.y + 0.2f, 0}, {size.x, size.z}, kSlate);
    for (const float side : {-0.5f, 0.5f}) {
        site.Shell().Box({0, size.y + 0.2f, side * size.z}, {size.x + 0.5f, 0.5f, 0.5f}, hall.look.trim,
                         0.05f);
        // A little thinner than the front and back edges, so that no faces coincide where they
        // cross.
        site.Shell().Box({side * size.x, size.y + 0.2f, 0}, {0.48f, 0.48f, size.z}, hall.look.trim, 0.05f);
    }
}

void Trusses(const Site& middle, const Hall& hall, int count, int lampsEach) {
    const Site site = middle.Separate("Trusses");
    const Color paint = Lerp(hall.look.trim, kChalk, 0.5f);
    const float reach = hall.size.x / 2 - kWallThickness, depth = hall.size.y / 8;
    const float bay = hall.size.z / float(count + 1), lampBay = hall.size.x / float(lampsEach);
    // The count of joints is odd, so the diagonals are even in number and the zigzag starts and
    // ends at the upper beam. With a reach of 10 and a depth of 1 it is 2 * 4 + 1 = 9 joints,
    // hence 8 diagonals.
    const std::vector<float> joints = Spread(-reach, reach, 2 * int(reach / depth / 2.4f) + 1);
    // `count` trusses part the hall into count + 1 equal bays: 3 in 12 m stand at -3, 0 and 3. The
    // skylights below take the middles of the bays, -4.5, -1.5, 1.5 and 4.5.
    for (const float z : Spread(bay - hall.size.z / 2, hall.size.z / 2 - bay, count)) {
        const Shaper pen = site.Roof().At({0, hall.size.y - 0.08f, z});
        for (const float y : {0.f, -depth}) pen.Beam({-reach, y, 0}, {reach, y, 0}, {0.14f, 0.12f}, paint);
        for (std::size_t i = 1; i < joints.size(); ++i) {
            const float from = i % 2 ? 0 : -depth;
            pen.Beam({joints[i - 1], from, 0}, {joints[i], -depth - from, 0}, {0.07f, 0.07f}, paint);
        }
        for (const float x : Spread(lampBay / 2 - reach, reach - lampBay / 2, lampsEach))
            HangingLamp(pen.At({x, -depth, 0}));
    }
    const Shaper skylights =
        site.Roof().With(Finishes::Get().lamp).At({0, hall.size.y - 0.04f, 0}, Euler(180, 0, 0));
    for (const float z : Spread((bay - hall.size.z) / 2, (hall.size.z - bay) / 2, count + 1)) {
        for (const float x : Spread(lampBay / 2 - reach, reach - lampBay / 2, lampsEach))
            skylights.Patch({x, 0, z}, {lampBay * 0.6f, bay * 0.3f}, Lerp(kPaneSheen, kWhite, 0.6f));
    }
}

void GableRoof(const Shaper& pen, Vec3 size, float rise, Color tiles, Color gable) {
    constexpr float kEaves = 0.45f, kThickness = 0.2f;
    // The eaves carry the slope on past the walls, so they end lower than the wall tops: with a
    // half depth of 4.5 m and a rise of 3 m, by 0.3 m.
    const float half = size.z / 2, drop = rise * kEaves / half;
    // Turned so that its x runs across the building. The outline can then be drawn as a
    // cross-section and extruded along the ridge.
    const Shaper top = pen.At({0, size.y, 0}, 90);
    for (const float yaw : {0.f, 180.f})
        top.At({}, yaw).Face(
            {Vec3(-half, 0, -size.x / 2), Vec3(0, rise, -size.x / 2), Vec3(half, 0, -size.x / 2)}, gable);
    top.Extrude({{-half - kEaves, -drop},
                 {0, rise},
                 {half + kEaves, -drop},
                 {half + kEaves, kThickness - drop},
                 {0, rise + kThickness},
                 {-half - kEaves, kThickness - drop}},
                size.x + 2 * kEaves, tiles);
}

std::vector<Opening> WindowRow(int count, float span, Vec2 size, float sill) {
    std::vector<Opening> row;
    // The outer windows are centred on the ends of the span and so reach half a width beyond it: 4
    // over 12 m stand at -6, -2, 2 and 6. They come from left to right, as BuildWall needs.
    for (const float at : Spread(-span / 2, span / 2, count)) row.push_back({at, size, sill});
    return row;
}
