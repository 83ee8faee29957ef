/*
 * Sets up drift scoring in two steps: it tags the solid, upright things of the town as walls, then
 * creates the DriftManager and builds the labels and gauge that it is given to work with. The tags
 * are set once, so objects added to the town later get none.
 */
#include "content/vehicles/street_life.h"
#include "engine/physics/collider.h"
#include "game/player/driving/drift_manager.h"

namespace {

constexpr float kLowestWall = 0.5f; // m above the ground

// Tags go by object, so one that also holds a floor stays as it is: a hard landing is no crash.
void TagWalls(Object& town) {
    town.VisitTree([](Object& object) {
        // An object without colliders has to be ruled out separately, because all_of is true for
        // an empty list. One trigger or one low collider is enough to leave an object untagged,
        // and a tag already set is kept.
        const auto colliders = object.GetAll<Collider>();
        const auto standsUp = [](const Ref<Collider>& each) {
            return !each->IsTrigger() && each->WorldBounds().max.y > kLowestWall;
        };
        if (object.tag.empty() && !colliders.empty() && std::ranges::all_of(colliders, standsUp))
            object.tag = "Wall";
    });
}

} // namespace

Ref<DriftManager> AddDriftScoring(Object& town, const Pane& play, const Pane& whileDriving) {
    TagWalls(town);
    const auto drift = Object::Create("Drift")->Add<DriftManager>();

    const Pane panel = Panel(play, "DriftPanel")
                           .Pin(At::kTop, {0, 108})
                           .Height(84)
                           .Row()
                           .Padding({Theme::kPadding, 0})
                           .Inactive();
    drift->driftScoreMenu = panel;
    panel.Label("DriftCaption", "DriftScore").Quiet();
    drift->driftScoreText = panel.Label("DriftScore").Width(130).FontSize(52).Bold();
    drift->driftFactorText = panel.Label("DriftFactor")
                                 .Width(76)
                                 .FontSize(Theme::kTitleText)
                                 .Bold()
                                 .Tinted(Palette::kSafetyYellow);
    panel.Untouchable();

    // The gauge is a child of `play` and not of the panel, so hiding the panel does not hide it.
    drift->delaySliderImage = play.Group("DriftGauge")
                                  .Pin(At::kTop, {0, 198})
                                  .Size({260, 10})
                                  .Tinted(Palette::kSafetyYellow)
                                  .Untouchable();
    drift->delaySliderImage->fill = Image::Fill::Horizontal;
    drift->totalDriftScoreText =
        whileDriving.Label("DriftTotal").Pin(At::kTop, {0, 64}).Size({300, 40}).FontSize(28).Bold();
    return drift;
}
