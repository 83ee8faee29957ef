/*
 * Fills the HUD's map frame and puts markers on the play panel. AddWayfinding first builds the
 * window with its Minimap, then adds pins to that component: fixed ones for the places in kPlaces,
 * and one for each goal of the tutorial and the taxi job. A goal gets a pin on the map and a
 * marker on the play panel, both with the same Look. The objects they follow must exist by then,
 * as the pins and markers take references to them.
 */
#include "content/screens/wayfinding.h"

#include "content/screens/pane.h"
#include "content/world/town_map.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/driving/taxi_work.h"
#include "kits/wayfinding/minimap.h"
#include "kits/wayfinding/target_marker.h"

namespace {

using namespace Palette;
using Theme::Shape;

// The ink colours the icon on the disc. It is white unless a Look names another, as the yellow
// ones do to stay readable.
struct Look {
    std::string_view icon;
    Color color, ink = kWhite;
};

constexpr std::pair<std::string_view, Look> kPlaces[] = {
    {"WorkshopVolume", {"wrench", kTeal}},
    {"FactoryVolume", {"factory", kNavy}},
    {"GarageZone", {"home", kSlate}},
    {"DealershipZone", {"car", kBlue}},
    {"PartsShopZone", {"engine", kOrange}},
    {"TuningZone", {"speedometer", kPlum}},
    {"DriftLotCentre", {"flag-checkered", kRed}},
};
constexpr Look kNextStep{"star", kSafetyYellow, kDarkText}, kPickUp{"account", kSafetyYellow, kDarkText},
    kDropOff{"flag", kMoneyGreen};

Pane AddBadge(const Pane& parent, std::string name, const Look& look, float size) {
    const Pane badge = parent.Group(std::move(name)).Centered(Vec2(size)).Backed(Shape::Disc, look.color);
    badge.Icon("Icon", look.icon, 0.62f * size).Centered(Vec2(size)).Tinted(look.ink);
    return badge;
}

Pane AddMap(const Pane& frame, Object& town, Ref<Object> player) {
    const Pane window =
        frame.Backed(Shape::Card, kNavy).Group("Window").Stretch(Vec2(6)).Tinted(kTownMapBorder);
    // The mask cuts off the picture and the badges at the window's edge, as the picture may be
    // larger than the window.
    window->Add<Mask>();
    const auto map = window->Add<Minimap>();
    map->target = player;
    map->metresShown = kTownMapSpan;
    map->reach = Vec2(80);
    // The picture is as many units wide as metresShown has metres, so one unit stands for one
    // metre. Change both together.
    map->picture = window.Picture("Town", std::make_shared<Sprite>(Sprite{DrawTownMap(town)}))
                       .Centered(Vec2(kTownMapSpan));
    return window;
}

void AddMarker(const Pane& play, Ref<Object> target, const Look& look) {
    const Pane area = play.Group("Marker").Stretch();
    // The arrow has the same centre as the badge and its tip sits 33 units above that, so turning
    // the arrow carries the tip around the badge's rim.
    const Pane badge = AddBadge(area, "MarkerBadge", look, 46).Inactive(),
               arrow = badge.Group("Arrow").Centered(Vec2(46));
    arrow.Icon("Tip", "chevron-up", 48).Centered(Vec2(48)).Shift({0, 33}).Tinted(look.color);
    // The component sits on the area, which stays active, and not on the badge, which starts
    // hidden.
    const auto marker = area.Untouchable()->Add<TargetMarker>();
    marker->target = target;
    marker->badge = badge;
    marker->arrow = arrow;
}

} // namespace

void AddWayfinding(Object& town, Ref<Object> player, Ref<Linker> linker, Ref<UiManager> ui) {
    const Pane window = AddMap(ui->minimap, town, player);
    // This is a reference to the component's own list, so what is pushed below reaches the map
    // directly.
    std::vector<Minimap::Pin>& pins = window.As<Minimap>()->pins;
    // The anchors are names of objects in the town, so renaming one there means renaming it in
    // kPlaces.
    for (const auto& [anchor, look] : kPlaces)
        pins.push_back({town.Require(anchor), AddBadge(window, "MapPin", look, 24)});

    const auto leadTo = [&](Ref<Object> goal, const Look& look) {
        pins.push_back({goal, AddBadge(window, "MapGoal", look, 28)});
        AddMarker(ui->playPanel, goal, look);
    };
    leadTo(linker->pointTutorial, kNextStep);
    for (const auto& zone : linker->taxiWork->characterPosition) leadTo(zone->object, kPickUp);
    for (const auto& zone : linker->taxiWork->drivePosition) leadTo(zone->object, kDropOff);

    // Added after the pins, so that the player's own badge is drawn over them.
    AddBadge(window, "You", {"navigation", kWhite, kRed}, 22);
    Pane(ui->minimap).Untouchable();
}
