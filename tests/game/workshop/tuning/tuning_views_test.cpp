/*
 * Checks that a tuning bay stops at its start when a view, or a part that a view must carry, is
 * absent, and that it shows one view at a time. The fixture builds a complete bay, less at most
 * one labelled part. StartError then runs the single frame in which the start happens and turns a
 * FatalError into text. The tests compare that text in full, and an empty one means that the start
 * went through.
 */
#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/cameras/camera_composer.h"
#include "kits/cameras/virtual_camera.h"
#include "support/engine_test.h"

namespace {

// A bay whose views stand on an inactive object, so that only the part under test starts. It may leave one
// thing out: a field, or a composer or close-up that a view carries.
class TuningViews : public EngineTest {
protected:
    TuningManager& Manager(std::string_view without = {}) {
        const Ref<Object> views = Object::Create("Views");
        views->SetActive(false);
        const auto view = [&](std::string name) {
            return views->AddChild(std::move(name))->Add<VirtualCamera>();
        };
        // Labels are compared whole, and one that matches nothing leaves nothing out, as the empty
        // default does. The add runs inside the lambda, so a left-out transferCamera has no
        // "Transfer" object under the views either.
        const auto unless = [&](std::string_view part, auto add) {
            if (part != without) add();
        };
        const Ref<VirtualCamera> aim = view("Aim"), move = view("Move"), performance = view("Performance");
        unless("aim composer", [&] { aim->object->Add<CameraComposer>(); });
        unless("performance composer", [&] { performance->object->Add<CameraComposer>(); });
        unless("move close-up", [&] { move->object->Add<BayCloseUp>(); });
        unless("performance close-up", [&] { performance->object->Add<BayCloseUp>(); });
        // The bay stands outside the inactive parent, so it does start, but only with the next
        // frame. That leaves time to fill in its fields after it is added.
        TuningManager& bay = *Object::Create("TuningManager")->Add<TuningManager>();
        unless("virtualCamera", [&] { bay.virtualCamera = aim; });
        unless("moveCamera", [&] { bay.moveCamera = move; });
        unless("performanceCamera", [&] { bay.performanceCamera = performance; });
        unless("transferCamera", [&] { bay.transferCamera = view("Transfer")->object; });
        unless("tuningCamera", [&] { bay.tuningCamera = views->AddChild("Camera"); });
        bay.tuningTrigger = views->AddChild("Zone")->Add<TuningTrigger>();
        return bay;
    }

    // Starts it, and gives what stopped the start.
    std::string StartError() {
        try {
            Frames(1);
        } catch (const FatalError& error) {
            return error.what();
        }
        return "";
    }
};

// Each view is filled in once, and what turns it or puts it by the car is found on it, so that the two cannot
// name different objects.
TEST_F(TuningViews, AViewOrWhatPointsItThatTheContentLeftOutStopsTheBayAtStartAndIsNamed) {
    // First the label given to Manager, then the words expected in the message: "aim composer"
    // must give "has no composer on its virtualCamera".
    const std::pair<std::string_view, std::string> missing[] = {
        {"virtualCamera", "virtualCamera"},
        {"moveCamera", "moveCamera"},
        {"performanceCamera", "performanceCamera"},
        {"transferCamera", "transferCamera"},
        {"tuningCamera", "tuningCamera"},
        {"aim composer", "composer on its virtualCamera"},
        {"performance composer", "composer on its performanceCamera"},
        {"move close-up", "close-up on its moveCamera"},
        {"performance close-up", "close-up on its performanceCamera"},
    };
    for (const auto& [part, named] : missing) {
        Manager(part);
        // The first TuningManager is the component and the second the name of its object, as in
        // "BayCloseUp on Close" below.
        EXPECT_EQ(StartError(),
                  "TuningManager on TuningManager has no " + named + ": the content must fill it in.");
        // The bay that failed still stands in this application, so the next case needs a new one.
        Restart();
    }
    // The same bay with nothing left out must start, which shows that the errors above came from
    // the missing part and not from the fixture.
    Manager();
    EXPECT_EQ(StartError(), "") << "filled in, it starts";
}

TEST_F(TuningViews, ACloseUpWhoseOrbitHasNoComposerStopsAtStart) {
    const Ref<Object> orbit = Object::Create("Orbit");
    orbit->SetActive(false);
    BayCloseUp& close = *Object::Create("Close")->Add<BayCloseUp>();
    // This composer is on the close-up's own object, not on the orbit's, so it must not be
    // accepted in place of the one that is missing.
    close.object->Add<CameraComposer>();
    close.orbit = orbit->Add<CameraTuning>();
    close.orbit->centre = orbit;
    EXPECT_EQ(StartError(),
              "BayCloseUp on Close has no composer beside its orbit: the content must fill it in.");
}

TEST_F(TuningViews, OneViewIsLiveAtATimeAndNoneGivesTheScreenBack) {
    TuningManager& bay = Manager();
    ASSERT_EQ(StartError(), "");
    const std::pair<BayView, Ref<Object>> views[] = {{BayView::Transfer, bay.transferCamera},
                                                     {BayView::Aim, bay.virtualCamera->object},
                                                     {BayView::Move, bay.moveCamera->object},
                                                     {BayView::Performance, bay.performanceCamera->object}};
    for (const auto& [view, shown] : views) {
        bay.ShowView(view);
        EXPECT_EQ(bay.LiveView(), view);
        // All four objects are looked at after each change, so going from Transfer to Aim must
        // also switch Transfer off. Their parent stays inactive throughout, which is why the
        // object's own switch is read.
        for (const auto& [other, object] : views)
            EXPECT_EQ(object->ActiveSelf(), other == view) << object->name;
        // The bay's camera is on whichever view is live, and goes off only with None.
        EXPECT_TRUE(bay.tuningCamera->ActiveSelf());
    }
    bay.ShowView(BayView::None);
    for (const auto& [view, object] : views) EXPECT_FALSE(object->ActiveSelf()) << object->name;
    EXPECT_FALSE(bay.tuningCamera->ActiveSelf());
}

} // namespace
