/*
 * Checks where a minimap's pin and a target marker's badge stand for a given camera and goal, and
 * when they are hidden. Each test builds its canvas in code and keeps references to the parts it
 * will read. After a change the canvas is laid out first and then a frame is run, so that what is
 * read is up to date.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "kits/wayfinding/minimap.h"
#include "kits/wayfinding/target_marker.h"
#include "support/engine_test.h"

namespace {

using WayfindingTest = EngineTest;

TEST_F(WayfindingTest, PinsAndMarkersTurnWithTheCamera) {
    const Ref<Object> eye = Object::Create("Eye"), goal = Object::Create("Goal");
    eye->Add<Camera>();
    // Turned a quarter, the camera looks along +x and has +z on its left.
    eye->SetPose({{10, 0, 0}, Euler(0, 90, 0)});
    Ref<UiRect> pin, badge;
    BuildObject("Canvas", {}, [&](Object& root) {
        root.Add<Canvas>();
        const auto child = [&] { return root.AddChild("Child")->Add<UiRect>(); };
        const auto map = root.Add<Minimap>();
        map->target = eye;
        map->picture = child();
        map->pins = {{goal, pin = child()}};
        const auto marker = child()->Stretch().object->Add<TargetMarker>();
        marker->target = goal;
        marker->badge = badge = child();
        // The arrow shares the badge's object, so one check covers both.
        marker->arrow = badge->object;
    });
    const auto moveGoal = [&](Vec3 to) {
        goal->SetPosition(to);
        Widget::Visible(); // lays the canvas out
        Frames();
    };

    // 30 m straight ahead: the pin stands 30 above the middle of the map, and the goal is in view,
    // so no badge is needed.
    moveGoal({40, 0, 0});
    EXPECT_THAT(pin->position, IsNear(Vec2(0, 30), 0.01f));
    EXPECT_FALSE(badge->object->Active());

    // Now the goal is 500 m to the left. The pin is held 85 from the middle instead of running off
    // the map, and the badge comes on; only its direction is checked.
    moveGoal({10, 0, 500});
    EXPECT_THAT(pin->position, IsNear(Vec2(-85, 0), 0.01f));
    EXPECT_TRUE(badge->object->Active());
    EXPECT_THAT(Normalized(badge->position), IsNear(Vec2(-1, 0), 0.01f));

    goal->SetActive(false);
    Frames();
    EXPECT_FALSE(pin->object->Active() || badge->object->Active());
}

TEST_F(WayfindingTest, AMarkerGoesByItsCameraWhileThatRuns) {
    const Ref<Object> goal = Object::Create("Goal"), ahead = Object::Create("Ahead"),
                      away = Object::Create("Away");
    goal->SetPosition({0, 0, 50});
    ahead->Add<Camera>()->order = 0;
    away->Add<Camera>()->order = 1; // It has the screen, and does not see the goal.
    away->SetRotation(Euler(0, 180, 0));
    Ref<TargetMarker> marker;
    BuildObject("Canvas", {}, [&](Object& root) {
        root.Add<Canvas>();
        marker = root.AddChild("Marker")->Add<UiRect>()->Stretch().object->Add<TargetMarker>();
        marker->target = goal;
        marker->badge = root.AddChild("Badge")->Add<UiRect>();
        marker->arrow = marker->badge->object;
    });
    const auto shown = [&] {
        Widget::Visible();
        Frames();
        return marker->badge->object->Active();
    };

    // With no camera set, the marker goes by the one on the screen, which faces away from the
    // goal, so the badge shows.
    EXPECT_TRUE(shown());
    // This camera sees the goal, so the badge goes, though another camera has the screen.
    marker->camera = ahead->Get<Camera>();
    EXPECT_FALSE(shown());
    ahead->SetActive(false);
    EXPECT_TRUE(shown()) << "Back to the one on the screen";
}

} // namespace
