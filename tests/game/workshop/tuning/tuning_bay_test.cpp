/*
 * Drives the project car into the tuning bay and checks the repair, the cameras, the stand and the
 * layout of the paint screens. Usually a test fits the car out, puts the player at the wheel and
 * teleports the car into the zone, since the bay takes just the car that the player drives. From
 * then on the screens are worked by taps, and the time played after a tap lets panels and cameras
 * move before the next step.
 */
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/player/hand_tools.h"
#include "game/workshop/cars/detachable_part.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/cars/root_element.h"
#include "game/workshop/tuning/tuning_car.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/cameras/camera_brain.h"
#include "kits/cameras/camera_composer.h"
#include "kits/translation/translations.h"
#include "kits/vehicle/dentable.h"
#include "kits/vehicle/vehicle.h"
#include "support/project_car_test.h"

namespace {

class TuningBayTest : public ProjectCarTest {
protected:
    static TuningManager& Bay() { return *Links().tuningManager; }
    // The virtual camera that the bay's camera follows at the moment, by which the tests tell the
    // stages of a visit apart.
    static Ref<VirtualCamera> Live() { return Bay().tuningCamera->Get<CameraBrain>()->Live(); }

    // The project car, with the player at the wheel.
    void DriveTheCar() {
        // The door is opened before getting in. StatusCarEnter is called three times, half a
        // second apart, and the later calls must leave the player inside rather than let him out
        // again. A failed ASSERT ends this helper alone, and the calling test goes on.
        StandAt(Car().object, {-1.6f, 0, 0});
        Car().carConstructor->driverDoor->DoorStatus();
        for (int impatience = 0; impatience < 3; ++impatience, Play(0.5))
            Car().carEnterExit->StatusCarEnter();
        ASSERT_TRUE(Links().playerRoot->inCar);
    }

    // As a bay's panel has it, of several of that name.
    static void TapIn(std::string_view panel, std::string_view name) {
        // Takes the first visible widget that has both the name and an ancestor called panel. More
        // than one panel has a BackButton, so the name alone would not do.
        for (const Widget& widget : Widget::Visible()) {
            if (widget.object->name == name && FromPanel(*widget.object, panel))
                return QueueTap(widget.rect.Center());
        }
        FAIL() << panel << '/' << name << " is not visible";
    }

    // The project car in the bay, without its front bumper, at the choice of what to paint.
    void PaintTheCarWithoutItsFrontBumper() {
        // The order matters: the bumper is taken off a finished car and dropped before the player
        // gets in, and the car reaches the zone with him driving. The taps then go down two
        // screens, to appearance and to paint.
        EnterDay();
        FitEverything();
        Part("FrontBumper").ActionElement();
        Play(0.5);
        Hands().DropDetailCar();
        Play(0.5);
        DriveTheCar();
        Car().carController->Teleport(Named("TuningZone")->WorldPose());
        Play(1.5);
        Tap("AppearanceButton");
        Play(2.1);
        Tap("TunePaint");
        Play(1.6);
    }

    // The captions of the buttons, options and switches of each row on the screen, at the size that each is
    // drawn at.
    static std::map<std::string, std::vector<std::pair<std::string, float>>> RowsOfButtons() {
        // Keyed by the row's full path, so that rows of the same name in different panels are not
        // compared with each other.
        std::map<std::string, std::vector<std::pair<std::string, float>>> rows;
        for (Canvas* canvas : Canvas::OnScreen()) canvas->Arrange(); // as they are drawn
        for (const Widget& widget : Widget::Visible()) {
            const Ref<Object> row = widget.object->Parent();
            const Ref<Object> caption = widget.object->Find("Caption");
            // A widget counts if it is a control with a Caption and its parent lays its children
            // out in a row; the Stack is looked for before its axis is read.
            if (!widget.object->Get<Control>() || !caption || !row->Get<Stack>() ||
                row->Get<Stack>()->axis != Stack::kRow)
                continue;
            Label& label = *caption->Get<Label>();
            rows[row->Path()].emplace_back(label.Text(), label.ShownSize());
        }
        return rows;
    }

    static bool FromPanel(const Object& object, std::string_view panel) {
        for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
            if (above->name == panel) return true;
        }
        return false;
    }
};

TEST_F(TuningBayTest, AWrenchLeavesALoosePartHangingAndTheBaysRepairPutsItBackAtItsPrice) {
    EnterDay();
    FitEverything();
    DetachablePart& hood = *Part("Hood").rootElement->detachablePart;
    const Ref<MeshRenderer> mesh = Part("Hood").rootElement->meshRenderer;
    Dentable& dents = *mesh->object->Get<Dentable>();
    hood.strength = 70;
    hood.CheckJoint();
    dents.Dent(mesh->WorldBounds().Center(), kUp * -0.1f, 0.5f);
    // The hood must be loose and dented first, or the later checks that it is not would pass
    // without any repair.
    ASSERT_TRUE(hood.Loose() && dents.Dented());

    Wrench& wrench = *World::Find<Wrench>();
    wrench.TakeWrench();
    Play(0.5);
    wrench.ActivateWrench(mesh, Part("Hood"), nullptr);
    Play(1);
    EXPECT_FALSE(dents.Dented()) << "The swing works on the mesh";
    EXPECT_TRUE(hood.Loose()) << "but does not fit the part back";
    Hands().DropDetailCar();

    DriveTheCar();
    Money() = 5000;
    Car().carController->Teleport(Named("TuningZone")->WorldPose());
    Play(0.1);
    ASSERT_TRUE(Links().uiManager->tuningPanel->object->ActiveSelf());
    EXPECT_EQ(Camera::OnScreen(), Bay().tuningCamera->Get<Camera>()) << "The driving camera is left at once";
    EXPECT_EQ(Live(), Bay().transferCamera->Get<VirtualCamera>());
    Play(1.5);
    EXPECT_EQ(Live(), Bay().virtualCamera);

    Tap("AppearanceButton");
    Play(2.1);
    Tap("TuneRepair");
    Play(1.1);
    EXPECT_EQ(Live(), Bay().moveCamera);
    Tap("BuyRepair");
    // Checked right after the tap: the price is taken at once, while the part gets half a second
    // to return to its mount.
    EXPECT_EQ(Money(), 5000 - Car().tuningCar->repairPrice);
    Play(0.5);
    EXPECT_FALSE(hood.Loose());
    EXPECT_EQ(hood.object->LocalPosition(), Vec3(0));

    // One step back from the repair leads past the appearance choices to the choice of screens, so
    // TuneRepair must no longer be tappable.
    TapIn("RepairPanel", "BackButton");
    Play(2.1);
    EXPECT_TRUE(WidgetNamed("PerformanceButton").tappable) << "back at the choice of screens";
    EXPECT_TRUE(WidgetNamed("ExitTuningButton").tappable);
    EXPECT_FALSE(WidgetNamed("TuneRepair").tappable);
    EXPECT_EQ(Live(), Bay().virtualCamera);
}

// The car is still the player's to steer until the bay takes it over, a fifth of a second after it is put on
// the stand.
TEST_F(TuningBayTest, ACarSteeredWhileItIsPutOnTheStandEndsUpTurnedAsTheStandIs) {
    EnterDay();
    FitEverything();
    DriveTheCar();
    // The keys go down before the teleport, so the car is being steered while it is set on the
    // stand, and are let go only after half a second.
    for (const Key key : {Key::W, Key::D}) Input::Queue(KeyChange{key, true});
    Car().carController->Teleport(Named("TuningZone")->WorldPose());
    Play(0.5);
    for (const Key key : {Key::W, Key::D}) Input::Queue(KeyChange{key, false});
    ASSERT_EQ(Bay().currentCar, Car().tuningCar);
    const Quat stand = Named("TuningSpot")->Rotation(), car = Car().object->Rotation();
    // The turn from the stand to the car: none if they agree, while a car at 93 degrees on a stand
    // at 90 gives 3 and fails.
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(stand) * car)), 0.5f);
}

// The bay takes the car that the player drives, and no other car that comes into it meanwhile.
TEST_F(TuningBayTest, AnotherCarPushedIntoTheBayWhileThePlayerDrivesIsLeftAlone) {
    EnterDay();
    FitEverything();
    DriveTheCar();
    Ref<RootCar> other;
    for (const Ref<RootCar>& car : World::FindAll<RootCar>()) {
        // A car without tuning or a controller might be left alone for that reason, and the test
        // would prove nothing.
        if (&*car != &Car() && car->tuningCar && car->carController) other = car;
    }
    ASSERT_TRUE(other);
    const Vec3 driven = Car().object->Position();
    other->carController->Teleport(Named("TuningZone")->WorldPose());
    Play(1.5);
    EXPECT_FALSE(Bay().currentCar);
    EXPECT_EQ(Bay().LiveView(), BayView::None);
    EXPECT_TRUE(Car().carController->controlled);
    EXPECT_LT(glm::distance(Car().object->Position(), driven), 0.5f) << "the driven car stays where it is";
}

// The close view stands by the engine for each of the three ladders, the brakes too.
TEST_F(TuningBayTest, ALadderMovesTheCloseViewsOffsetOverASecondAndLooksAtTheEngineForEach) {
    EnterDay();
    FitEverything();
    DriveTheCar();
    Car().carController->Teleport(Named("TuningZone")->WorldPose());
    Play(1.5);
    Tap("PerformanceButton");
    Play(2.1);
    const CameraComposer& close = *Bay().performanceCamera->object->Get<CameraComposer>();
    for (const char* ladder : {"TuneEngine", "TuneInput", "TuneBrake"}) {
        Tap(ladder);
        Play(0.5);
        EXPECT_EQ(Live(), Bay().performanceCamera) << ladder;
        EXPECT_EQ(close.tracked, Car().tuningCar->enginePoint) << ladder;
        // The offset goes from 0 to -0.41 in a second. At an even pace it would be at about -0.205
        // halfway; the wide bounds leave room for easing.
        EXPECT_LT(close.trackedObjectOffset.x, -0.05f) << ladder << ": under way";
        EXPECT_GT(close.trackedObjectOffset.x, -0.41f) << ladder;
        Play(0.6);
        EXPECT_FLOAT_EQ(close.trackedObjectOffset.x, -0.41f) << ladder;
        TapIn("PerformanceLevels", "BackButton");
        Play(1.1);
        EXPECT_EQ(Live(), Bay().virtualCamera) << ladder;
        // Back at 0 before the next ladder is tapped, so each round sees the whole move.
        EXPECT_FLOAT_EQ(close.trackedObjectOffset.x, 0) << ladder;
        Play(1);
    }
}

// Told that a part cannot be painted, the player may open the colours of another at once: the refusal stays
// up a little longer beside them, but never over them.
TEST_F(TuningBayTest, TheRefusalToPaintStandsClearOfTheColoursInEveryLanguageAndOnEveryScreen) {
    PaintTheCarWithoutItsFrontBumper();
    for (const Int2 size : {Int2{1280, 720}, Int2{2400, 1080}, Int2{1024, 768}}) {
        for (const std::string_view language : {Translations::kEnglish, Translations::kRussian}) {
            const std::string where = fmt::format("{} at {}x{}", language, size.x, size.y);
            Display::Get().size = size;
            Translations::SetLanguage(language);
            Tap("PaintFBumper");
            ASSERT_TRUE(WidgetNamed("MissingPartText").object) << where;
            EXPECT_EQ(WidgetNamed("MissingPartText").text, Translations::Get("MissingPartTuning")) << where;
            Tap("PaintBody");
            Play(0.5);
            const Rect refusal = WidgetNamed("MissingPart").rect,
                       colours = WidgetNamed("PaintColorPanel").rect;
            // An empty rectangle overlaps nothing, so a colour panel without a size would pass the
            // next check.
            ASSERT_FALSE(colours.Empty()) << where;
            EXPECT_TRUE(refusal.Intersection(colours).Empty()) << where;
            EXPECT_FALSE(WidgetNamed("MissingPartText").overflows) << where;
            TapIn("PaintColorPanel", "BackButton");
            // Also clears the screen for the next round, which has to see a new refusal and not
            // the old one.
            Play(2.5);
            EXPECT_FALSE(WidgetNamed("MissingPart").object) << where << ": gone in 2.4 s";
        }
    }
}

// A row of buttons reads as one set, so a caption too long for its button takes its neighbours down with it.
TEST_F(TuningBayTest, TheButtonsOfARowShareOneTextSizeInEveryLanguageAndOnEveryScreen) {
    PaintTheCarWithoutItsFrontBumper();
    for (const Int2 size : {Int2{1280, 720}, Int2{2400, 1080}, Int2{1024, 768}}) {
        for (const std::string_view language : {Translations::kEnglish, Translations::kRussian}) {
            Display::Get().size = size;
            Translations::SetLanguage(language);
            const auto rows = RowsOfButtons();
            // With no rows found, the loops below would check nothing and pass.
            ASSERT_TRUE(rows.contains("Hud/SafeArea/TuningPanel/AppearancePanel/Paints")) << "on the screen";
            for (const auto& [row, captions] : rows) {
                for (const auto& [text, shown] : captions) {
                    // Each caption is held against the first of its row: 28 beside 24 fails, even
                    // if both fit their buttons.
                    EXPECT_EQ(shown, captions.front().second)
                        << text << " beside " << captions.front().first << " in " << row << ", " << language
                        << " at " << size.x;
                }
            }
        }
    }
}

} // namespace
