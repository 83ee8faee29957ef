/*
 * Sets up the taxi job on stops that the town already holds. Each pick-up and drop-off gets an
 * inactive trigger zone with a glowing marker, and the zones are listed in the TaxiWork together
 * with templates for the passengers. The menu button is tied to that same TaxiWork, which also
 * keeps the button's text and lamp.
 */
#include "content/models/figures/figures.h"
#include "content/models/shaper.h"
#include "content/vehicles/street_life.h"
#include "engine/physics/collider.h"
#include "game/core/scene_names.h"
#include "game/player/driving/taxi_work.h"

namespace {

constexpr int kStops = 8, kPassengerLooks = 8;
constexpr Vec3 kZoneSize{5, 3, 9};
constexpr float kBeaconHeight = 120;

// A glowing fence around the zone, and a column of light that shows over the roofs from anywhere in town.
Model ZoneMarker(Color color) {
    ModelDraft draft;
    const Shaper light = Shaper(draft).With(
        MakeMaterial({.name = "Beacon", .lit = false, .seeThrough = true, .twoSided = true, .hazy = false}));
    // Four corners at height y, where x and z are half widths. Zeros for both shrink the ring to a
    // point, which gives the beacon its tip at 3.2 m.
    const auto ring = [](float x, float y, float z) {
        return Shaper::Ring{{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}};
    };
    const float x = kZoneSize.x / 2, z = kZoneSize.z / 2;
    // A flat border 0.25 m wide, then a fence that fades to nothing at 1.4 m. Above them the tip
    // widens up to 4.8 m, where the column takes over with the same ring and alpha, so no step
    // shows.
    light.Loft({ring(x, 0.04f, z), ring(x - 0.25f, 0.04f, z - 0.25f)}, color, color, Shading::Faceted);
    light.Loft({ring(x, 0.04f, z), ring(x, 1.4f, z)}, color.WithAlpha(0.55f), color.WithAlpha(0),
               Shading::Faceted);
    light.Loft({ring(0, 3.2f, 0), ring(0.8f, 4.8f, 0.8f)}, color, color.WithAlpha(0.6f), Shading::Faceted);
    light.Loft({ring(0.8f, 4.8f, 0.8f), ring(1.6f, kBeaconHeight, 1.6f)}, color.WithAlpha(0.6f),
               color.WithAlpha(0.1f), Shading::Faceted);
    return draft.Finish();
}

template <class Trigger>
Ref<Trigger> AddZone(Object& stop, const Model& marker) {
    const Ref<Object> zone = stop.AddChild("TaxiZone");
    zone->SetActive(false);
    zone->SetLayer(GameLayer::kZone);
    // Raised by half its height, so that the box reaches from the ground to 3 m instead of being
    // half sunk.
    zone->Add<BoxCollider>(kZoneSize, kUp * (kZoneSize.y / 2))->SetTrigger(true);
    zone->Add<MeshRenderer>(marker)->castsShadow = false;
    return zone->Add<Trigger>();
}

TemplatePtr Passenger(int look) {
    // `look` is captured by value, since the builder may run after the loop that passed it has
    // ended.
    return Template::Make("TaxiPassenger", [look](Object& root) {
        AddPassenger(root, look);
        root.Add<NpcController>();
    });
}

} // namespace

Ref<TaxiWork> AddTaxiJob(Object& town, const Pane& menu) {
    const auto taxi = Object::Create("Taxi")->Add<TaxiWork>();
    const Model pickUp = ZoneMarker(Palette::kSafetyYellow), dropOff = ZoneMarker(Palette::kMoneyGreen);
    // The town needs TaxiPickUp0 to TaxiPickUp7, each with a "Passenger" spot below it, and
    // TaxiDropOff0 to TaxiDropOff7. Both lists grow together, so one index means the same stop
    // number in each.
    for (int i = 0; i < kStops; ++i) {
        const Ref<Object> stop = town.Require(fmt::format("TaxiPickUp{}", i));
        taxi->characterPosition.push_back(AddZone<TaxiTriggerGet>(*stop, pickUp));
        taxi->characterPosition.back()->waitingSpot = stop->Require("Passenger");
        taxi->drivePosition.push_back(
            AddZone<TaxiTriggerOut>(*town.Require(fmt::format("TaxiDropOff{}", i)), dropOff));
    }
    for (int look = 0; look < kPassengerLooks; ++look) taxi->characters.push_back(Passenger(look));

    const Pane button =
        menu.Button("TaxiButton", "TaxiStart").WithIcon("taxi").OnClick({taxi, &TaxiWork::StatusWork});
    taxi->workText = button;
    taxi->buttonImage =
        button.Group("DutyLamp").Size(Vec2(18)).Backed(Theme::Shape::Disc, kWhite).Untouchable();
    return taxi;
}
