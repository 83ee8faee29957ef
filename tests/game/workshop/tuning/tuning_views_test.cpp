#include "game/workshop/tuning/tuning_bay.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/cameras/camera_composer.h"
#include "kits/cameras/virtual_camera.h"
#include "support/engine_test.h"

namespace {

// A bay whose views stand on an inactive object, so that only the part under test starts.
class TuningViews : public EngineTest {
protected:
    TuningManager& Manager() {
        const Ref<Object> views = Object::Create("Views");
        views->SetActive(false);
        const auto view = [&](std::string name) {
            return views->AddChild(std::move(name))->Add<VirtualCamera>();
        };
        TuningManager& bay = *Object::Create("TuningManager")->Add<TuningManager>();
        bay.virtualCamera = view("Aim");
        bay.moveCamera = view("Move");
        bay.performanceCamera = view("Performance");
        bay.transferCamera = view("Transfer")->object;
        bay.tuningCamera = views->AddChild("Camera");
        bay.aimComposer = bay.virtualCamera->object->Add<CameraComposer>();
        bay.performanceComposer = bay.performanceCamera->object->Add<CameraComposer>();
        bay.moveCloseUp = bay.moveCamera->object->Add<BayCloseUp>();
        bay.performanceCloseUp = bay.performanceCamera->object->Add<BayCloseUp>();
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

TEST_F(TuningViews, AViewOrWhatPointsItThatTheContentLeftOutStopsTheBayAtStartAndIsNamed) {
    using Clear = std::function<void(TuningManager&)>;
    const std::pair<std::string, Clear> fields[] = {
        {"virtualCamera", [](TuningManager& bay) { bay.virtualCamera = nullptr; }},
        {"transferCamera", [](TuningManager& bay) { bay.transferCamera = nullptr; }},
        {"tuningCamera", [](TuningManager& bay) { bay.tuningCamera = nullptr; }},
        {"aimComposer", [](TuningManager& bay) { bay.aimComposer = nullptr; }},
        {"performanceComposer", [](TuningManager& bay) { bay.performanceComposer = nullptr; }},
        {"moveCloseUp", [](TuningManager& bay) { bay.moveCloseUp = nullptr; }},
        {"performanceCloseUp", [](TuningManager& bay) { bay.performanceCloseUp = nullptr; }},
    };
    for (const auto& [name, clear] : fields) {
        clear(Manager());
        EXPECT_EQ(StartError(),
                  "TuningManager on TuningManager has no " + name + ": the content must fill it in.");
        Restart();
    }
    Manager();
    EXPECT_EQ(StartError(), "") << "filled in, it starts";
}

TEST_F(TuningViews, ACloseUpWithoutTheCirclingViewsComposerStopsAtStart) {
    const Ref<Object> orbit = Object::Create("Orbit");
    orbit->SetActive(false);
    BayCloseUp& close = *Object::Create("Close")->Add<BayCloseUp>();
    close.centre = orbit;
    close.orbit = orbit->Add<CameraTuning>();
    close.composer = close.object->Add<CameraComposer>();
    EXPECT_EQ(StartError(), "BayCloseUp on Close has no orbitComposer: the content must fill it in.");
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
        for (const auto& [other, object] : views)
            EXPECT_EQ(object->ActiveSelf(), other == view) << object->name;
        EXPECT_TRUE(bay.tuningCamera->ActiveSelf());
    }
    bay.ShowView(BayView::None);
    for (const auto& [view, object] : views) EXPECT_FALSE(object->ActiveSelf()) << object->name;
    EXPECT_FALSE(bay.tuningCamera->ActiveSelf());
}

} // namespace
